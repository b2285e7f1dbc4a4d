#include "search/WordSignatures.h"

#include <array>

namespace lettrix {
namespace {

// The bits of each byte: a..z and A..Z give bits 0..25, as a letter matches
// whatever its case, and A..Z kCapitals too; every other byte none. One
// table read per letter keeps the signatures of a whole list cheap to make
// at start-up.
constexpr std::array<std::uint32_t, 256> kLetterBits = [] {
    std::array<std::uint32_t, 256> bits{};
    for (unsigned i = 0; i < 26; ++i) {
        bits['a' + i] = std::uint32_t{1} << i;
        bits['A' + i] = bits['a' + i] | WordSignature::kCapitals;
    }
    return bits;
}();

}  // namespace

WordSignature WordSignature::of(std::string_view word) noexcept {
    WordSignature signature;
    for (const char c : word) {
        const std::uint32_t bit = kLetterBits[static_cast<unsigned char>(c)];
        signature.repeated |= signature.letters & bit;
        signature.letters |= bit;
    }
    return signature;
}

WordSignatures::WordSignatures(const WordList& words) {
    signatures_.reserve(static_cast<std::size_t>(words.count()) + 1);
    for (int position = 0; position <= words.count(); ++position)
        signatures_.push_back(WordSignature::of(words[position]));
}

}  // namespace lettrix
