#include "LetterIndex.h"

namespace lettrix {

LetterIndex::LetterIndex(const WordList& words) {
    char expected = 'a';
    int found = 0;
    for (int i = 1; i <= words.count() && found < 26; ++i) {
        const std::string_view word = words[i];
        if (!word.empty() && word.front() == expected) {
            entries_[++found] = i;
            ++expected;
        }
    }
    entries_[kCountEntry] = words.count();
}

}  // namespace lettrix
