#include "wordlist/LetterIndex.h"

namespace lettrix {

LetterIndex::LetterIndex(const WordList& words) {
    LetterIndexBuilder builder;
    // Every word, also past the letter z: a capital may begin any of them.
    for (int i = 1; i <= words.count(); ++i)
        builder.add(words[i]);
    *this = builder.finish();
    entries_[kCountEntry] = words.count();
}

}  // namespace lettrix
