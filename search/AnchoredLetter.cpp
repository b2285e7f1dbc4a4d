#include "search/AnchoredLetter.h"

namespace lettrix {
namespace {

// How many of every thousand letters of an English word list are each of
// a-z: near enough for choosing which place to look for.
constexpr int kPerThousand[26] = {77, 18, 41, 33, 112, 12, 27, 25, 91, 2, 8, 53, 29,
                                  68, 67, 30, 2,  70,  94, 66, 33, 9,  7, 3, 17, 5};

bool isLetter(char c) noexcept {
    return c >= 'a' && c <= 'z';
}

// The share of letters that one of the anchor's letters is; none for an
// anchor with a letter outside a-z, which is never sought.
int shareOf(const AnchoredLetter& anchor) noexcept {
    if (!isLetter(anchor.letter)) return -1;
    int share = kPerThousand[anchor.letter - 'a'];
    for (const char other : anchor.others) {
        if (other == 0) continue;
        if (!isLetter(other)) return -1;
        share += kPerThousand[other - 'a'];
    }
    return share;
}

}  // namespace

std::string AnchoredLetter::letters() const {
    std::string all;
    if (letter == 0) return all;
    all += letter;
    for (const char other : others)
        if (other != 0) all += other;
    return all;
}

AnchoredLetter rarestAnchor(const std::vector<AnchoredLetter>& anchors) noexcept {
    AnchoredLetter rarest;
    int rarestShare = 0;
    for (const AnchoredLetter& anchor : anchors) {
        const int share = shareOf(anchor);
        if (share < 0) continue;
        if (!rarest || share < rarestShare) {
            rarest = anchor;
            rarestShare = share;
        }
    }
    return rarest;
}

}  // namespace lettrix
