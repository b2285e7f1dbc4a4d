#include "search/WordSignatures.h"

#include <algorithm>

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

WordSignatures::WordSignatures() {
    add({});
}

WordSignatures::WordSignatures(const WordList& words) {
    const auto size = static_cast<std::size_t>(words.count()) + 1;
    for (auto* array : {&letters_, &twice_, &thrice_, &firsts_, &lasts_})
        array->reserve(size);
    lengths_.reserve(size);
    for (int position = 0; position <= words.count(); ++position)
        add(words[position]);
}

void WordSignatures::add(std::string_view word) {
    const WordSignature signature = WordSignature::of(word);
    std::uint32_t kinds = 0;
    std::uint32_t twice = 0;
    std::uint32_t thrice = 0;
    for (const char c : word) {
        const std::uint32_t bit = WordSignature::kindOf(static_cast<unsigned char>(c));
        thrice |= twice & bit;
        twice |= kinds & bit;
        kinds |= bit;
    }
    constexpr std::uint32_t kLetters = WordSignature::kAtoZ;
    lengths_.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(word.size(), 255)));
    letters_.push_back(signature.letters | (kinds & ~kLetters));
    twice_.push_back(signature.repeated);
    thrice_.push_back(thrice & kLetters);
    const auto kindAt = [&word](std::size_t at) {
        return word.empty() ? ~std::uint32_t{0}
                            : WordSignature::kindOf(static_cast<unsigned char>(word[at]));
    };
    firsts_.push_back(kindAt(0));
    lasts_.push_back(kindAt(word.empty() ? 0 : word.size() - 1));
}

}  // namespace lettrix
