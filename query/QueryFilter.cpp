#include "query/QueryFilter.h"

#include <algorithm>
#include <utility>

namespace lettrix::query {
namespace {

// The rough cost of a rule on a word that fails it: an anagram or a rack
// stops at the first letter it has no tile for, and the length bounds already
// turned most words away; without reads letters until it meets one of its
// own; with, only and most must usually read the whole word before they know.
int tileCost(TileRule rule) {
    switch (rule) {
        case TileRule::Anagram:
            return 0;
        case TileRule::Rack:
            return 1;
        case TileRule::Without:
            return 2;
        case TileRule::With:
        case TileRule::Only:
            return 3;
        case TileRule::Most:
            return 4;
    }
    return 5;
}

}  // namespace

WordPrefilter QueryFilter::prefilter() const {
    WordPrefilter filter;
    filter.decides = true;  // nothing added: every word
    bool first = true;
    const auto join = [&](const WordPrefilter& part) {
        filter = first ? part : filter.both(part);
        first = false;
    };
    for (const Pattern& pattern : patterns_)
        join(pattern.prefilter());
    for (const LetterTiles& tiles : tiles_)
        join(tiles.prefilter());
    return filter;
}

void QueryFilter::add(Pattern pattern) {
    lengths_ = lengths_.within(LengthBounds(pattern.minLength(), pattern.maxLength()));
    patterns_.push_back(std::move(pattern));
}

void QueryFilter::add(LetterTiles tiles) {
    lengths_ = lengths_.within(LengthBounds(tiles.minLength(), tiles.maxLength()));
    const auto at = std::upper_bound(tiles_.begin(), tiles_.end(), tiles,
                                     [](const LetterTiles& a, const LetterTiles& b) {
                                         return tileCost(a.rule()) < tileCost(b.rule());
                                     });
    tiles_.insert(at, tiles);
}

}  // namespace lettrix::query
