#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "query/CompiledQuery.h"
#include "query/LetterTiles.h"
#include "query/WordScore.h"
#include "text/Language.h"
#include "tools/LetterWords.h"
#include "tools/WordHooks.h"
#include "wordlist/WordList.h"

namespace lettrix {

// The word-game columns of an output line, each after a tab: the word's
// letters as a grid box holds them, the hooks (front, then back), the score,
// and the letters the blanks stood for. The blanks are those of the first
// --anagram or --rack; a letter played by one scores nothing. Score and
// blanks are of the word's letters, at its language's tile values: a tile
// is played for a letter, not for a mark.
class GameColumns {
  public:
    // The tiles and the language are the query's; `hookList` is the list
    // the hooks are looked up in, null for no hooks, and it must outlive
    // this; in another language than English `letterHooks` is, by letters.
    GameColumns(const query::CompiledQuery& query, bool letters, bool score, bool blanks,
                const WordList* hookList, const LetterWords* letterHooks = nullptr);

    // Appends the columns of `word` to `line`, each after a tab.
    void append(std::string_view word, std::string& line) const;
    // Whether append() adds any column at all.
    bool any() const noexcept { return letters_ || score_ || blanks_ || hooks_ || letterHooks_; }
    int scoreOf(std::string_view word) const;

  private:
    std::string blanksOf(std::string_view word) const;

    std::optional<query::LetterTiles> tiles_;
    text::Language language_;
    const query::TileValues& values_;
    std::optional<WordHooks> hooks_;
    const LetterWords* letterHooks_ = nullptr;
    bool letters_ = false;
    bool score_ = false;
    bool blanks_ = false;
};

}  // namespace lettrix
