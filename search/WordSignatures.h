#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "wordlist/WordList.h"

namespace lettrix {

// What the matcher can learn about a word without reading its letters: which
// of a..z occur in it, in either case, and which occur twice or more. Bit 0
// stands for a and A. Other bytes (digits, bytes above 127) set no letter
// bit, as they never equal a criteria letter.
struct WordSignature {
    // Set in `letters` when the word holds a capital A..Z: a word without
    // one can be searched byte for byte, as no criteria letter is a capital.
    static constexpr std::uint32_t kCapitals = std::uint32_t{1} << 31;

    std::uint32_t letters = 0;
    std::uint32_t repeated = 0;

    static WordSignature of(std::string_view word) noexcept;
    // Only `letters` (`repeated` left 0), inline: a scan of a word file asks
    // it of every word when letters are required or excluded, and without
    // the repeats each byte is one table read and one OR.
    static WordSignature lettersOf(std::string_view word) noexcept {
        std::uint32_t letters = 0;
        for (const char c : word)
            letters |= kLetterBits[static_cast<unsigned char>(c)];
        return {letters, 0};
    }

  private:
    // The bits of each byte: a..z and A..Z give bits 0..25, as a letter
    // matches whatever its case, and A..Z kCapitals too; every other byte
    // none.
    static constexpr std::array<std::uint32_t, 256> kLetterBits = [] {
        std::array<std::uint32_t, 256> bits{};
        for (unsigned i = 0; i < 26; ++i) {
            bits['a' + i] = std::uint32_t{1} << i;
            bits['A' + i] = bits['a' + i] | kCapitals;
        }
        return bits;
    }();
};

// One signature per position of a word list, 0 (the empty word) included,
// computed once when the list is loaded.
class WordSignatures {
  public:
    WordSignatures() : signatures_(1) {}
    explicit WordSignatures(const WordList& words);

    // Signature at position 0..count of the list it was built from.
    const WordSignature& operator[](int position) const noexcept { return signatures_[position]; }
    int count() const noexcept { return static_cast<int>(signatures_.size()) - 1; }

  private:
    std::vector<WordSignature> signatures_;
};

}  // namespace lettrix
