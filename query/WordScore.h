#pragma once

#include <array>
#include <string>
#include <string_view>

#include "query/LetterTiles.h"

namespace lettrix::query {

// The values of a language's standard word-game tiles, a to z and ñ.
struct TileValues {
    std::array<int, 26> letters;
    int enye = 0;  // Spanish ñ
};

// The standard set of the language of `code`: English (the default, for
// any code without a set of its own), French, German, Spanish, Italian. A
// letter missing from a set scores as its rarest tiles do.
const TileValues& tileValuesOf(std::string_view code) noexcept;

// A letter's value on a standard English word-game tile (a 1, q 10, ...),
// or in the set `values`, in either case; 0 for any other character.
int letterValue(char c) noexcept;
int letterValue(char c, const TileValues& values) noexcept;

// The sum of the word's letter values, less the values of `blankLetters`:
// the letters a blank tile was played for score nothing.
int wordScore(std::string_view word, std::string_view blankLetters = {}) noexcept;
int wordScore(std::string_view word, std::string_view blankLetters,
              const TileValues& values) noexcept;

// The letters the blanks of an anagram's or a rack's tiles stand for in
// `word`, in alphabetical order; empty when the letter tiles spell it alone.
// Each letter tile plays for its own letter wherever the word holds it, so
// the blanks take only what the tiles lack: of all the ways to spell the
// word, the one that scores most. The word is one the tiles match.
std::string blankLetters(const LetterTiles& tiles, std::string_view word);

}  // namespace lettrix::query
