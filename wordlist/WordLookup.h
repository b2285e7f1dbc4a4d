#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "LetterIndex.h"
#include "WordList.h"

namespace lettrix {

// Membership test against a sorted word list. It narrows the search to the
// key's letter through the index, halves that stretch by byte order until at
// most four words separate its ends, then compares a window widened by two
// words on each side (clipped to the list). It never reads outside
// positions 1..count, even when the index lacks letters.
//
// The halving compares the first eight bytes of each word as one integer
// (kept in a table built with the lookup) and reads the word itself only
// when those are equal: the reversal search asks once per word of the list,
// and this keeps each question to a handful of cache lines.
class WordLookup {
  public:
    WordLookup(const WordList& words, const LetterIndex& index);

    // False for an empty key or one whose first byte is not a..z: the index
    // has no stretch for it.
    bool contains(std::string_view key) const noexcept;

  private:
    bool keyAtMost(std::string_view key, std::uint64_t keyPrefix, int position) const noexcept;

    const WordList& words_;
    const LetterIndex& index_;
    std::vector<std::uint64_t> prefixes_;  // per position, 0 = the empty word
};

}  // namespace lettrix
