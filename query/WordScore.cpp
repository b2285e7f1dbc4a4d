#include "query/WordScore.h"

#include <array>

#include "text/Language.h"
#include "text/Letter.h"

namespace lettrix::query {
namespace {

// The standard sets, as each language's edition of the game prints them.
//                       a  b  c  d  e  f  g  h  i  j  k   l  m
constexpr TileValues kEnglish = {{1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 5, 1, 3,
                                  // n o  p  q   r  s  t  u  v  w  x  y  z
                                  1, 1, 3, 10, 1, 1, 1, 1, 4, 4, 8, 4, 10}};
constexpr TileValues kFrench = {
    {1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 10, 1, 2, 1, 1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10}};
constexpr TileValues kGerman = {
    {1, 3, 4, 1, 1, 4, 2, 2, 1, 6, 4, 2, 3, 1, 2, 4, 10, 1, 1, 1, 1, 6, 3, 8, 10, 3}};
// No k or w in the classic set: they score as its rarest tiles.
constexpr TileValues kSpanish = {
    {1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 8, 1, 3, 1, 1, 3, 5, 1, 1, 1, 1, 4, 8, 8, 4, 10}, 8};
// No j, k, w, x or y in the Italian set: likewise.
constexpr TileValues kItalian = {
    {1, 4, 1, 4, 1, 4, 4, 8, 1, 10, 10, 1, 3, 1, 1, 3, 10, 1, 1, 1, 1, 4, 10, 10, 10, 8}};

}  // namespace

const TileValues& tileValuesOf(std::string_view code) noexcept {
    if (code == "fr") return kFrench;
    if (code == "de") return kGerman;
    if (code == "es") return kSpanish;
    if (code == "it") return kItalian;
    return kEnglish;
}

int letterValue(char c, const TileValues& values) noexcept {
    if (c == text::kEnye) return values.enye;
    return text::isLetter(c) ? values.letters[static_cast<std::size_t>(text::letterIndex(c))] : 0;
}

int letterValue(char c) noexcept {
    return letterValue(c, kEnglish);
}

int wordScore(std::string_view word, std::string_view blankLetters,
              const TileValues& values) noexcept {
    int score = 0;
    for (const char c : word)
        score += letterValue(c, values);
    for (const char c : blankLetters)
        score -= letterValue(c, values);
    return score;
}

int wordScore(std::string_view word, std::string_view blankLetters) noexcept {
    return wordScore(word, blankLetters, kEnglish);
}

std::string blankLetters(const LetterTiles& tiles, std::string_view word) {
    std::string blanks;
    const auto letters = tiles.countsIn(word);
    if (!letters) return blanks;
    for (std::size_t i = 0; i < kTileLetters; ++i)
        if ((*letters)[i] > tiles.letterCounts()[i])
            blanks.append((*letters)[i] - tiles.letterCounts()[i],
                          i < 26 ? text::letterAt(static_cast<int>(i)) : text::kEnye);
    return blanks;
}

}  // namespace lettrix::query
