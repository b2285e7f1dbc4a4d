#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "wordlist/ByteOrder.h"

namespace lettrix {

// The loaded dictionary: words at positions 1..count(), in file order.
// Position 0 always holds the empty word, so a scan that starts at an index
// entry of 0 reads a word that matches nothing instead of reading out of range.
//
// All words live in one contiguous byte buffer; starts_[i] is the offset of
// word i and starts_[i + 1] the offset just past it. This keeps 174,000 words
// in about the size of the file instead of 174,000 separate allocations.
class WordList {
  public:
    static constexpr int kCapacity = 174000;

    WordList() : starts_{0, 0} {}

    // Takes over a buffer that already holds the words back to back, and the
    // offsets of their starts: starts[0] == starts[1] == 0 (the empty word at
    // position 0), then one entry past the end of each word.
    WordList(std::string bytes, std::vector<std::uint32_t> starts);
    // The same for a maker that followed the words' order as it gathered
    // them (see inOrder).
    WordList(std::string bytes, std::vector<std::uint32_t> starts, bool inOrder);

    int count() const noexcept { return static_cast<int>(starts_.size()) - 2; }
    bool full() const noexcept { return count() >= kCapacity; }

    // Word at position 0..count(); any other position yields the empty word.
    std::string_view word(int position) const noexcept {
        if (position < 1 || position > count()) return {};
        const auto begin = starts_[position];
        return {bytes_.data() + begin, starts_[position + 1] - begin};
    }
    std::string_view operator[](int position) const noexcept { return word(position); }
    // The same for a position known to lie in 1..count(), without the test:
    // a scan that walks the positions asks it of every word it reads.
    std::string_view wordWithin(int position) const noexcept {
        const auto at = static_cast<std::size_t>(position);
        return {bytes_.data() + starts_[at], starts_[at + 1] - starts_[at]};
    }

    // Appends a word at position count() + 1. Returns false, storing nothing,
    // once the list holds kCapacity words.
    bool append(std::string_view word);

    // True when every word is at or after the one before it in ascending
    // byte order, as the letter index and the lookup assume. Found once,
    // when the list is made.
    bool inOrder() const noexcept { return inOrder_; }

    // Heap bytes held by the list, for the memory budget.
    std::size_t memoryBytes() const noexcept;

  private:
    std::string bytes_;
    std::vector<std::uint32_t> starts_;
    bool inOrder_ = true;
};

}  // namespace lettrix
