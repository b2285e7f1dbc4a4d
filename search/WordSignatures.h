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
    // Set in a loaded list's letters (WordSignatures) for a word that holds
    // an apostrophe, a hyphen or a blank, and for one that holds any other
    // byte that is no letter a-z: tiles skip the ones and never spell the
    // others.
    static constexpr std::uint32_t kSkipped = std::uint32_t{1} << 26;
    static constexpr std::uint32_t kForeign = std::uint32_t{1} << 27;
    static constexpr std::uint32_t kAtoZ = (std::uint32_t{1} << 26) - 1;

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
    // The bit of one byte as a loaded list records it: its letter's (either
    // case), kSkipped or kForeign; kCapitals is left out.
    static std::uint32_t kindOf(unsigned char byte) noexcept { return kKindBits[byte]; }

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
    static constexpr std::array<std::uint32_t, 256> kKindBits = [] {
        std::array<std::uint32_t, 256> bits{};
        bits.fill(kForeign);
        for (unsigned i = 0; i < 26; ++i)
            bits['a' + i] = bits['A' + i] = std::uint32_t{1} << i;
        bits['\''] = bits['-'] = bits[' '] = kSkipped;
        return bits;
    }();
};

// The per-word data of a loaded list, one entry per position, 0 (the empty
// word) included, computed once when the list is loaded. Each kind of datum
// lies in an array of its own, so that a query that asks one or two of them
// of every word (WordPrefilter) reads only those, contiguously:
// - the length in bytes, 255 for any longer;
// - the signature (its letters with kSkipped and kForeign too), and the
//   letters held at least three times;
// - the bit (kindOf) of the first, the second, the last but one and the
//   last byte; all bits where the word is too short to have one.
// - its longest run of vowels a e i o u and of the other letters a-z (either
//   case), each at most 15: the low and the high four bits of a byte.
class WordSignatures {
  public:
    WordSignatures();
    explicit WordSignatures(const WordList& words);

    // Signature at position 0..count of the list it was built from.
    const WordSignature& operator[](int position) const noexcept {
        return signatures_[static_cast<std::size_t>(position)];
    }
    int count() const noexcept { return static_cast<int>(signatures_.size()) - 1; }

    // The signatures side by side, as the matcher reads both of a word.
    const WordSignature* signatures() const noexcept { return signatures_.data(); }
    const std::uint8_t* lengths() const noexcept { return lengths_.data(); }
    const std::uint32_t* thrice() const noexcept { return thrice_.data(); }
    const std::uint32_t* firsts() const noexcept { return firsts_.data(); }
    const std::uint32_t* lasts() const noexcept { return lasts_.data(); }
    const std::uint32_t* seconds() const noexcept { return seconds_.data(); }
    const std::uint32_t* penults() const noexcept { return penults_.data(); }
    const std::uint8_t* runs() const noexcept { return runs_.data(); }

  private:
    void add(std::string_view word);

    std::vector<std::uint8_t> lengths_;
    std::vector<WordSignature> signatures_;
    std::vector<std::uint32_t> thrice_;
    std::vector<std::uint32_t> firsts_;
    std::vector<std::uint32_t> lasts_;
    std::vector<std::uint32_t> seconds_;
    std::vector<std::uint32_t> penults_;
    std::vector<std::uint8_t> runs_;
};

}  // namespace lettrix
