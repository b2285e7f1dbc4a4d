#include "WordSignatures.h"

namespace lettrix {

WordSignature WordSignature::of(std::string_view word) noexcept {
    WordSignature signature;
    for (const char c : word) {
        // Branch-free: any byte outside a..z gives the bit 0.
        const unsigned letter = static_cast<unsigned char>(c) - unsigned{'a'};
        const std::uint32_t bit = letter < 26 ? std::uint32_t{1} << (letter & 31u) : 0;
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
