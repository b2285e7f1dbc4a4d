#pragma once

#include <string_view>

#include "LetterIndex.h"
#include "WordList.h"

namespace lettrix {

// Membership test against a sorted word list. It narrows the search to the
// key's letter through the index, halves that stretch by byte order until at
// most four words separate its ends, then compares a window widened by two
// words on each side (clipped to the list). It never reads outside
// positions 1..count, even when the index lacks letters.
class WordLookup {
public:
    WordLookup(const WordList& words, const LetterIndex& index) noexcept
        : words_(words), index_(index) {}

    // False for an empty key or one whose first byte is not a..z: the index
    // has no stretch for it.
    bool contains(std::string_view key) const noexcept;

private:
    const WordList& words_;
    const LetterIndex& index_;
};

}  // namespace lettrix
