#include "search/WordSignatures.h"

namespace lettrix {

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
