#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "query/LengthBounds.h"
#include "query/LetterTiles.h"
#include "query/Pattern.h"

namespace lettrix::query {

// Any number of patterns and letter-tile rules, all of which a word must
// satisfy. The caller adds them once and then asks about each word; the
// filter tries the cheap tests first: the length bounds they all imply, then
// the patterns (which mostly stop at a word's first byte or two), then the
// tile rules, the ones that can stop early before the ones that read the
// whole word.
class QueryFilter {
  public:
    void add(Pattern pattern);
    void add(LetterTiles tiles);

    // True when nothing was added: every word passes.
    bool empty() const noexcept { return patterns_.empty() && tiles_.empty(); }

    // What was added, for telling a word which of them it fails; the tile
    // rules in the order they are tried.
    const std::vector<Pattern>& patterns() const noexcept { return patterns_; }
    const std::vector<LetterTiles>& tiles() const noexcept { return tiles_; }
    // The lengths every part allows: all it tests when empty().
    const LengthBounds& lengths() const noexcept { return lengths_; }

    // The tests of every part's prefilter() at once.
    WordPrefilter prefilter() const;

    bool matches(std::string_view word) const noexcept {
        if (!lengths_.contains(word.size())) return false;
        for (const Pattern& pattern : patterns_)
            if (!pattern.matches(word)) return false;
        for (const LetterTiles& tiles : tiles_)
            if (!tiles.matches(word)) return false;
        return true;
    }

  private:
    std::vector<Pattern> patterns_;
    std::vector<LetterTiles> tiles_;  // in the order of tileCost
    LengthBounds lengths_;            // the lengths every part allows
};

}  // namespace lettrix::query
