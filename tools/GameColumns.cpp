/*
 * Builds the extra tab-separated columns of an output line. The constructor settles the tiles,
 * tile values and hook source once; append() then works out each requested column for a word, in
 * the fixed order letters, hooks, score, blanks. Score and blanks both go through blanksOf(), so
 * they agree on which letters were blanks.
 */
#include "tools/GameColumns.h"

#include <algorithm>

#include "query/WordScore.h"
#include "text/Fold.h"
#include "text/Letter.h"

namespace lettrix {

GameColumns::GameColumns(const query::CompiledQuery& query, bool letters, bool score, bool blanks,
                         const WordList* hookList, const LetterWords* letterHooks)
    : language_(query.source().language),
      values_(query::tileValuesOf(language_.code)),
      letterHooks_(letterHooks),
      letters_(letters),
      score_(score),
      blanks_(blanks) {
    const std::vector<query::LetterTiles>& tiles = query.filter().tiles();
    const auto spelled = std::find_if(tiles.begin(), tiles.end(), [](const query::LetterTiles& t) {
        return t.rule() == query::TileRule::Anagram || t.rule() == query::TileRule::Rack;
    });
    // With no such tiles tiles_ stays empty; blanksOf() then returns an empty string and scoreOf()
    // passes no blanks.
    if (spelled != tiles.end()) tiles_ = *spelled;
    if (hookList) hooks_.emplace(*hookList);
}

std::string GameColumns::blanksOf(std::string_view word) const {
    return tiles_ ? query::blankLetters(*tiles_, text::lettersOf(word, language_)) : std::string();
}

int GameColumns::scoreOf(std::string_view word) const {
    return query::wordScore(text::lettersOf(word, language_), blanksOf(word), values_);
}

void GameColumns::append(std::string_view word, std::string& line) const {
    if (letters_) {
        line += '\t';
        line += text::shownLetters(text::lettersOf(word, language_));
    }
    if (hooks_ || letterHooks_) {
        // hooks_ wins when both sources are set; it takes the word's own bytes, letterHooks_ the
        // word's letters.
        const Hooks hooks =
            hooks_ ? hooks_->of(word) : letterHooks_->hooksOf(text::lettersOf(word, language_));
        line += '\t';
        line += text::shownLetters(hooks.front);
        line += '\t';
        line += text::shownLetters(hooks.back);
    }
    if (score_) {
        line += '\t';
        line += std::to_string(scoreOf(word));
    }
    if (blanks_) {
        const std::string blanks = blanksOf(word);
        line += '\t';
        // A dash marks a word that used no blanks, so the column is not left empty.
        if (blanks.empty()) line += '-';
        line += text::shownLetters(blanks);
    }
}

}  // namespace lettrix
