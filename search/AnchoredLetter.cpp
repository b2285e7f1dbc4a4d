#include "search/AnchoredLetter.h"

#include <string_view>

namespace lettrix {
namespace {

// The letters from the most to the least frequent in English words, as a
// word list counts them: near enough for choosing which to look for.
constexpr std::string_view kByFrequency = "esiarntolcdupmghbyfvkwzxqj";

std::size_t rarity(char letter) noexcept {
    return kByFrequency.find(letter);
}

}  // namespace

AnchoredLetter rarestAnchor(const std::vector<AnchoredLetter>& anchors) noexcept {
    AnchoredLetter rarest;
    for (const AnchoredLetter& anchor : anchors) {
        if (anchor.letter < 'a' || anchor.letter > 'z') continue;
        if (!rarest || rarity(anchor.letter) > rarity(rarest.letter)) rarest = anchor;
    }
    return rarest;
}

}  // namespace lettrix
