#include "LetterIndex.h"

namespace lettrix {

LetterIndex::LetterIndex(const WordList& words) {
    LetterIndexBuilder builder;
    // Past the letter z nothing more is recorded; only the count remains.
    int i = 1;
    for (; i <= words.count() && builder.add(words[i]) < 26; ++i) {
    }
    *this = builder.finish();
    entries_[kCountEntry] = words.count();
}

}  // namespace lettrix
