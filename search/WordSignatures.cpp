#include "WordSignatures.h"

namespace lettrix {

WordSignature WordSignature::of(std::string_view word) noexcept {
    WordSignature signature;
    for (const char c : word) {
        const unsigned letter = static_cast<unsigned char>(c) - 'a';
        if (letter >= 26) continue;
        const std::uint32_t bit = std::uint32_t{1} << letter;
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
