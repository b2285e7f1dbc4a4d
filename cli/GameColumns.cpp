#include "GameColumns.h"

#include <algorithm>

#include "WordScore.h"

namespace lettrix::cli {

GameColumns::GameColumns(const query::CompiledQuery& query, bool score, bool blanks,
                         const WordList* hookList)
    : score_(score), blanks_(blanks) {
    const std::vector<query::LetterTiles>& tiles = query.filter().tiles();
    const auto spelled = std::find_if(tiles.begin(), tiles.end(), [](const query::LetterTiles& t) {
        return t.rule() == query::TileRule::Anagram || t.rule() == query::TileRule::Rack;
    });
    if (spelled != tiles.end()) tiles_ = *spelled;
    if (hookList) hooks_.emplace(*hookList);
}

std::string GameColumns::blanksOf(std::string_view word) const {
    return tiles_ ? query::blankLetters(*tiles_, word) : std::string();
}

int GameColumns::scoreOf(std::string_view word) const {
    return query::wordScore(word, blanksOf(word));
}

void GameColumns::append(std::string_view word, LineWriter& writer) const {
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
