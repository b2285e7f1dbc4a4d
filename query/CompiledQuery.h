#pragma once

#include <optional>
#include <string_view>

#include "CriteriaCompiler.h"
#include "LetterTiles.h"
#include "Pattern.h"
#include "QueryFilter.h"
#include "SearchCriteria.h"
#include "WordMatcher.h"
#include "WordOrder.h"

namespace lettrix::query {

// Everything a query asks of a word, compiled once before any word is read:
// the grid as a GO run compiles it, the patterns, the letter tiles, the
// commonness limit, and the order the words are shown in. The command line
// parses into one, and whatever asks "does this word fit?" asks it here,
// so that every front end answers alike.
class CompiledQuery {
  public:
    CompiledQuery() : matcher_(SearchCriteria{}) {}

    // The grid, with the corrections of a GO run applied (a length of 1
    // becomes 2, the lock to the end needs a position lock, blank slots lose
    // their flags). Until it is set, the grid accepts every word.
    void setGrid(const SlotEntries& slots, const SearchOptions& options);
    void add(Pattern pattern) { filter_.add(std::move(pattern)); }
    void add(LetterTiles tiles) { filter_.add(std::move(tiles)); }
    void setCommonLimit(int level) { commonLimit_ = level; }
    void setOrder(WordOrder order) { order_ = order; }

    const PreparedOptions& prepared() const noexcept { return prepared_; }
    const CompiledCriteria& grid() const noexcept { return grid_; }
    const WordMatcher& matcher() const noexcept { return matcher_; }
    const QueryFilter& filter() const noexcept { return filter_; }
    std::optional<int> commonLimit() const noexcept { return commonLimit_; }
    WordOrder order() const noexcept { return order_; }

    // Whether answering needs the commonness levels (a limit or its order).
    bool needsCommonness() const noexcept {
        return commonLimit_.has_value() || order_ == WordOrder::Common;
    }
    // The stretch of the word list a run scans (see stretchLetter), 0 for
    // the whole list.
    int stretchLetter() const noexcept { return stretch_; }

    // Grid, patterns and tiles first, the cheap tests; the level, read
    // through `levelOf(word)`, only for a word that passed them.
    template <typename LevelOf>
    bool matches(std::string_view word, LevelOf&& levelOf) const {
        return matcher_.matches(word) && filter_.matches(word) &&
               (!commonLimit_ || allowsLevel(levelOf(word)));
    }
    // Whether a word of commonness `level` passes the limit.
    bool allowsLevel(int level) const noexcept { return !commonLimit_ || level <= *commonLimit_; }

  private:
    PreparedOptions prepared_;
    CompiledCriteria grid_;
    WordMatcher matcher_;
    QueryFilter filter_;
    std::optional<int> commonLimit_;
    WordOrder order_ = WordOrder::List;
    int stretch_ = 0;
};

}  // namespace lettrix::query
