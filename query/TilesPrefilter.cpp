// What letter tiles ask of a loaded list's per-word data before its words
// are read: the tests of WordPrefilter that every word they take passes.
#include "query/LetterTiles.h"

namespace lettrix::query {

WordPrefilter LetterTiles::prefilter() const {
    WordPrefilter filter;
    if (alphabet_ == TileAlphabet::WithEnye) return filter;
    constexpr std::uint32_t kAtoZ = WordSignature::kAtoZ;
    std::uint32_t once = 0;   // letters among the tiles exactly once
    std::uint32_t twice = 0;  // exactly twice
    std::uint32_t more = 0;   // three times or more
    for (std::size_t i = 0; i < 26; ++i) {
        const std::uint32_t bit = std::uint32_t{1} << i;
        if (counts_[i] == 1) once |= bit;
        if (counts_[i] == 2) twice |= bit;
        if (counts_[i] >= 3) more |= bit;
    }
    const std::uint32_t tiles = letterMask_ & kAtoZ;
    // No tile spells a digit or an accented letter.
    filter.refuse = WordSignature::kForeign;
    switch (rule_) {
        case TileRule::Anagram:
        case TileRule::Rack:
            // As many bytes as tiles at most (an anagram: exactly), unless
            // some are skipped; a letter no tile has, or one more often than
            // the tiles have it, takes a blank.
            filter.setLengths(lengths_.min(), lengths_.max());
            filter.lengthEscape = WordSignature::kSkipped;
            if (blanks_ > 0) {
                filter.outside = kAtoZ & ~tiles;
                filter.mostOutside = static_cast<std::uint32_t>(std::min<std::size_t>(blanks_, 32));
                break;
            }
            filter.refuse |= kAtoZ & ~tiles;
            filter.refuseTwice = once;
            filter.refuseThrice = once | twice;
            if (rule_ == TileRule::Anagram) filter.need = tiles;
            break;
        case TileRule::With:
            filter.setLengths(letters_, kUnbounded);
            filter.need = tiles;
            filter.needTwice = twice | more;
            filter.needThrice = more;
            filter.decides = mostOfOne_ <= 3 && letters_ < 255;
            break;
        case TileRule::Without:
            filter.refuse |= tiles;
            filter.decides = true;
            break;
        case TileRule::Only:
            filter.refuse |= kAtoZ & ~tiles;
            filter.decides = true;
            break;
        case TileRule::Most:
            filter.refuseTwice = once;
            filter.refuseThrice = once | twice;
            filter.decides = mostOfOne_ <= 2;
            break;
    }
    return filter;
}

}  // namespace lettrix::query
