#pragma once

#include <cstdint>
#include <string_view>

namespace lettrix {

// Letters a word must or must not hold, each a mask of a-z (bit i for
// 'a' + i), read in either case.
struct LetterNeeds {
    std::uint32_t once = 0;   // each held at least once
    std::uint32_t twice = 0;  // each held at least twice (and so once too)
    std::uint32_t none = 0;   // none held

    explicit operator bool() const noexcept { return (once | twice | none) != 0; }
    bool operator==(const LetterNeeds&) const = default;
};

// Whether `word` meets `needs`, read byte by byte.
inline bool meetsNeeds(std::string_view word, const LetterNeeds& needs) noexcept {
    std::uint32_t seen = 0;
    std::uint32_t seenTwice = 0;
    for (const char c : word) {
        const unsigned folded = static_cast<unsigned char>(c) | 0x20u;
        if (folded < 'a' || folded > 'z') continue;
        const std::uint32_t bit = std::uint32_t{1} << (folded - 'a');
        seenTwice |= seen & bit;
        seen |= bit;
    }
    return (seen & needs.none) == 0 &&
           (seen & (needs.once | needs.twice)) == (needs.once | needs.twice) &&
           (seenTwice & needs.twice) == needs.twice;
}

}  // namespace lettrix
