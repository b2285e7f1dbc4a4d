#pragma once

#include <string_view>
#include <vector>

namespace lettrix::wordplay {

// A word of a clue and the letters cryptics let it stand for: "north" n,
// "about" c, "love" o.
struct Abbreviation {
    std::string_view word;
    std::string_view letters;
};

// The abbreviations this program knows, a small list of the common ones.
const std::vector<Abbreviation>& abbreviations();

// The letters a clue's word can stand for; none for most words.
std::vector<std::string_view> abbreviationsOf(std::string_view word);

// Whether some word stands for exactly these letters.
bool isAbbreviation(std::string_view letters);

}  // namespace lettrix::wordplay
