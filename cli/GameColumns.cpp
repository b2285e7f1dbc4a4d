/*
 * Works out the extra columns of a word game for one word at a time. The constructor settles once
 * which columns are wanted and which tiles supply the blanks; append then writes them for each
 * word. Score and blanks both go through blanksOf, so they agree on which letters a blank stood
 * for.
 */
#include "GameColumns.h"

#include <algorithm>

#include "LanguageOption.h"
#include "WordScore.h"
#include "text/Fold.h"

namespace lettrix::cli {

GameColumns::GameColumns(const FindArguments& arguments, const WordList* hookList)
    : language_(arguments.language),
      values_(query::tileValuesOf(arguments.language.code)),
      letters_(arguments.showLetters),
      score_(arguments.showScore),
      blanks_(arguments.showBlanks) {
    // The first --anagram or --rack in the order given wins; tiles of other rules are passed over.
    const auto tiles =
        std::find_if(arguments.tiles.begin(), arguments.tiles.end(), [](const TileArgument& t) {
            return t.rule == query::TileRule::Anagram || t.rule == query::TileRule::Rack;
        });
    if (tiles != arguments.tiles.end())
        tiles_ =
            query::LetterTiles::parse(tiles->rule, queryLetters(arguments, tiles->letters)).tiles;
    // Without a list the hook columns are left out even under --hooks, as runPhrases does by
    // passing nullptr.
    if (arguments.showHooks && hookList) hooks_.emplace(*hookList);
}

// Both on the word's letters: a tile is played for a letter, not a mark.
std::string GameColumns::blanksOf(std::string_view word) const {
    // Empty both when no tiles were given and when no blank was used.
    return tiles_ ? query::blankLetters(*tiles_, text::lettersOf(word, language_)) : std::string();
}

int GameColumns::scoreOf(std::string_view word) const {
    return query::wordScore(text::lettersOf(word, language_), blanksOf(word), values_);
}

// The caller writes the word before this and ends the line after it. With --hooks alone, cat
// becomes cat, tab, s, tab, es.
void GameColumns::append(std::string_view word, LineWriter& writer) const {
    if (letters_) {
        writer.append('\t');
        writer.append(text::lettersOf(word, language_));
    }
    // Both tabs are written even when a side has no hooks, so later columns keep their places.
    if (hooks_) {
        const Hooks hooks = hooks_->of(word);
        writer.append('\t');
        writer.append(hooks.front);
        writer.append('\t');
        writer.append(hooks.back);
    }
    if (score_) {
        writer.append('\t');
        writer.append(std::to_string(scoreOf(word)));
    }
    if (blanks_) {
        const std::string blanks = blanksOf(word);
        writer.append('\t');
        writer.append(blanks.empty() ? std::string_view("-") : std::string_view(blanks));
    }
}

}  // namespace lettrix::cli
