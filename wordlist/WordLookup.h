#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "wordlist/LetterIndex.h"
#include "wordlist/WordList.h"

namespace lettrix {

// Membership test against a sorted word list. It narrows the search to the
// positions that can hold the key's letter, halves that stretch by byte
// order until at most four words separate its ends, then compares a window
// widened by two words on each side (clipped to the list). It never reads
// outside positions 1..count.
//
// The index stops at the first letter that begins no word, leaving that
// entry and all later ones 0. A letter with an entry and a recorded
// successor keeps its own stretch; the last recorded letter runs to the end
// of the list, and every letter past the gap shares the stretch from the
// last recorded letter to the end. So in an ascending list every word is
// found whichever initials the list lacks, and a key still costs only a
// halving, never a scan.
//
// The halving compares the first eight bytes of each word as one integer
// (kept in a table built with the lookup) and reads the word itself only
// when those are equal: the reversal search asks once per word of the list,
// and this keeps each question to a handful of cache lines.
//
// A list that is not in ascending byte order (WordList::inOrder) would
// defeat the halving and lose words, so for such a list alone the lookup
// keeps a sorted table of the words instead and answers exactly.
class WordLookup {
  public:
    WordLookup(const WordList& words, const LetterIndex& index);

    // False for an empty key or one whose first byte is not a..z: the index
    // has no stretch for it.
    bool contains(std::string_view key) const noexcept;

  private:
    // Positions lo..hi (inclusive) that hold every word of one letter.
    struct Stretch {
        int lo = 1;
        int hi = 0;
    };

    void buildStretches(const LetterIndex& index);
    bool keyAtMost(std::string_view key, std::uint64_t keyPrefix, int position) const noexcept;

    const WordList& words_;
    const bool exact_ = !words_.inOrder();  // the sorted table answers
    std::array<Stretch, 26> stretches_;
    std::vector<std::uint64_t> prefixes_;   // per position, 0 = the empty word
    std::vector<std::string_view> sorted_;  // the words of a list out of order
};

}  // namespace lettrix
