#pragma once

#include <array>
#include <cstdint>

#include "WordList.h"

namespace lettrix {

// Entries 1..26 hold the position of the first word of each letter a..z,
// entry 27 the word count, entry 0 is unused.
//
// The table is built by an advancing expected letter: only a word whose first
// byte equals the letter expected next is recorded, and then the next letter
// is expected. A letter that begins no word therefore stops the advance,
// leaving its entry and all later ones 0; words starting with anything but
// a..z (capitals, digits, the empty word) are passed over.
class LetterIndex {
  public:
    static constexpr int kEntries = 28;
    static constexpr int kCountEntry = 27;

    LetterIndex() = default;  // all entries 0
    explicit LetterIndex(const WordList& words);

    std::int32_t operator[](int entry) const noexcept { return entries_[entry]; }
    const std::array<std::int32_t, kEntries>& entries() const noexcept { return entries_; }

    // Index entry for a letter a..z (a = 1 … z = 26).
    static int entryOf(char letter) noexcept { return letter - 'a' + 1; }

    // Whether some word begins with the capital of letter `entry` (1..26).
    // Such a word lies outside the letter's stretch, so a scan that must
    // find every word of the letter, whatever its case, cannot rely on it.
    bool hasCapitalInitial(int entry) const noexcept {
        return entry >= 1 && entry <= 26 && ((capitalInitials_ >> (entry - 1)) & 1u);
    }

  private:
    std::array<std::int32_t, kEntries> entries_{};
    std::uint32_t capitalInitials_ = 0;  // bit 0 for A ... bit 25 for Z
};

}  // namespace lettrix
