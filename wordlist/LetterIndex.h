#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "wordlist/LetterCase.h"
#include "wordlist/WordList.h"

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
    friend class LetterIndexBuilder;
    std::array<std::int32_t, kEntries> entries_{};
    std::uint32_t capitalInitials_ = 0;  // bit 0 for A ... bit 25 for Z
};

// Builds the index word by word, in list order, so that a reader of a
// stream of words can follow it without holding the list.
class LetterIndexBuilder {
  public:
    // Takes the word at the next position; returns the letter number it
    // records (1 = a ... 26 = z), or 0 when it records none.
    int add(std::string_view word) noexcept {
        ++count_;
        if (word.empty()) return 0;
        if (isCapital(word.front()))
            index_.capitalInitials_ |= std::uint32_t{1} << (word.front() - 'A');
        if (found_ == 26 || word.front() != expected_) return 0;
        ++expected_;
        index_.entries_[++found_] = count_;
        return found_;
    }

    // The index of the words added so far.
    LetterIndex finish() const noexcept {
        LetterIndex index = index_;
        index.entries_[LetterIndex::kCountEntry] = count_;
        return index;
    }

  private:
    LetterIndex index_;
    char expected_ = 'a';
    int found_ = 0;
    std::int32_t count_ = 0;
};

}  // namespace lettrix
