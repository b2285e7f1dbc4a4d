#include "LetterIndex.h"

#include "LetterCase.h"

namespace lettrix {

LetterIndex::LetterIndex(const WordList& words) {
    char expected = 'a';
    int found = 0;
    for (int i = 1; i <= words.count(); ++i) {
        const std::string_view word = words[i];
        if (word.empty()) continue;
        if (isCapital(word.front())) capitalInitials_ |= std::uint32_t{1} << (word.front() - 'A');
        if (found < 26 && word.front() == expected) {
            entries_[++found] = i;
            ++expected;
        }
    }
    entries_[kCountEntry] = words.count();
}

}  // namespace lettrix
