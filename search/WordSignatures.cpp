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
    signatures_.reserve(size);
    for (auto* array : {&thrice_, &firsts_, &lasts_, &seconds_, &penults_})
        array->reserve(size);
    lengths_.reserve(size);
    runs_.reserve(size);
    for (int position = 0; position <= words.count(); ++position)
        add(words[position]);
}

void WordSignatures::add(std::string_view word) {
    // One pass: the kinds of the bytes, seen once, twice, three times, and
    // whether a capital is among them.
    std::uint32_t kinds = 0;
    std::uint32_t twice = 0;
    std::uint32_t thrice = 0;
    bool capitals = false;
    // And the runs of vowels and of the other letters: the current and the
    // longest of each.
    std::size_t vowels = 0;
    std::size_t others = 0;
    std::size_t mostVowels = 0;
    std::size_t mostOthers = 0;
    constexpr std::uint32_t kVowels = 1u << 0 | 1u << 4 | 1u << 8 | 1u << 14 | 1u << 20;
    for (const char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        const std::uint32_t bit = WordSignature::kindOf(byte);
        thrice |= twice & bit;
        twice |= kinds & bit;
        kinds |= bit;
        capitals |= byte >= 'A' && byte <= 'Z';
        const bool letter = (bit & WordSignature::kAtoZ) != 0;
        const bool vowel = (bit & kVowels) != 0;
        vowels = vowel ? vowels + 1 : 0;
        others = letter && !vowel ? others + 1 : 0;
        mostVowels = std::max(mostVowels, vowels);
        mostOthers = std::max(mostOthers, others);
    }
    runs_.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(mostVowels, 15) |
                                              std::min<std::size_t>(mostOthers, 15) << 4));
    constexpr std::uint32_t kLetters = WordSignature::kAtoZ;
    lengths_.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(word.size(), 255)));
    signatures_.push_back({kinds | (capitals ? WordSignature::kCapitals : 0), twice & kLetters});
    thrice_.push_back(thrice & kLetters);
    const std::size_t n = word.size();
    // The byte at a place from the start (0 the first) or, with fromEnd,
    // from the end (1 the last).
    const auto kindAt = [&word, n](std::size_t fromStart, std::size_t fromEnd) {
        if (n < (fromEnd > 0 ? fromEnd : fromStart + 1)) return ~std::uint32_t{0};
        const std::size_t at = fromEnd > 0 ? n - fromEnd : fromStart;
        return WordSignature::kindOf(static_cast<unsigned char>(word[at]));
    };
    firsts_.push_back(kindAt(0, 0));
    seconds_.push_back(kindAt(1, 0));
    penults_.push_back(kindAt(0, 2));
    lasts_.push_back(kindAt(0, 1));
}

}  // namespace lettrix
