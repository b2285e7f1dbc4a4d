#include "WordScore.h"

#include <array>

#include "text/Letter.h"

namespace lettrix::query {
namespace {

//                                          a  b  c  d  e  f  g  h  i  j  k  l  m
constexpr std::array<int, 26> kValues = {1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 5, 1, 3,
                                         // n o  p  q   r  s  t  u  v  w  x  y  z
                                         1, 1, 3, 10, 1, 1, 1, 1, 4, 4, 8, 4, 10};

}  // namespace

int letterValue(char c) noexcept {
    return text::isLetter(c) ? kValues[static_cast<std::size_t>(text::letterIndex(c))] : 0;
}

int wordScore(std::string_view word, std::string_view blankLetters) noexcept {
    int score = 0;
    for (const char c : word)
        score += letterValue(c);
    for (const char c : blankLetters)
        score -= letterValue(c);
    return score;
}

std::string blankLetters(const LetterTiles& tiles, std::string_view word) {
    std::string blanks;
    const auto letters = tileLetters(word);
    if (!letters) return blanks;
    for (std::size_t i = 0; i < 26; ++i)
        if ((*letters)[i] > tiles.letterCounts()[i])
            blanks.append((*letters)[i] - tiles.letterCounts()[i],
                          text::letterAt(static_cast<int>(i)));
    return blanks;
}

}  // namespace lettrix::query
