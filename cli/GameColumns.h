#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "FindArguments.h"
#include "LetterTiles.h"
#include "LineWriter.h"
#include "WordHooks.h"
#include "WordList.h"
#include "WordScore.h"

namespace lettrix::cli {

// The word-game columns of an output line, each after a tab: the hooks
// (front, then back), the score, and the letters the blanks stood for. The
// blanks are those of the first --anagram or --rack; a letter played by one
// scores nothing.
class GameColumns {
  public:
    // `hookList` is the list the hooks are looked up in; needed only for
    // --hooks, and it must outlive this.
    GameColumns(const FindArguments& arguments, const WordList* hookList);

    void append(std::string_view word, LineWriter& writer) const;
    int scoreOf(std::string_view word) const;

  private:
    std::string blanksOf(std::string_view word) const;

    std::optional<query::LetterTiles> tiles_;
    text::Language language_;
    const query::TileValues& values_;
    std::optional<WordHooks> hooks_;
    bool letters_ = false;
    bool score_ = false;
    bool blanks_ = false;
};

}  // namespace lettrix::cli
