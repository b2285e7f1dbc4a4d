#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "CompiledQuery.h"
#include "LetterTiles.h"
#include "WordHooks.h"
#include "WordList.h"

namespace lettrix {

// The word-game columns of an output line, each after a tab: the hooks
// (front, then back), the score, and the letters the blanks stood for. The
// blanks are those of the first --anagram or --rack; a letter played by one
// scores nothing.
class GameColumns {
  public:
    // The tiles are the query's; `hookList` is the list the hooks are
    // looked up in, null for no hooks, and it must outlive this.
    GameColumns(const query::CompiledQuery& query, bool score, bool blanks,
                const WordList* hookList);

    // Appends the columns of `word` to `line`, each after a tab.
    void append(std::string_view word, std::string& line) const;
    int scoreOf(std::string_view word) const;

  private:
    std::string blanksOf(std::string_view word) const;

    std::optional<query::LetterTiles> tiles_;
    std::optional<WordHooks> hooks_;
    bool score_ = false;
    bool blanks_ = false;
};

}  // namespace lettrix
