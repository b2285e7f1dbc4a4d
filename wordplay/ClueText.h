#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lettrix::wordplay {

// The letters wordplay works on: a-z, capitals folded, everything else
// (blanks, punctuation, digits, accents) dropped, as a setter reads them.
std::string lettersOf(std::string_view text);

// The words of a text, each its letters alone; a word of no letters (a
// dash, a number) is not one.
std::vector<std::string> wordsOf(std::string_view text);

// Words joined by one blank, for readings: "sleep each".
std::string joinWords(const std::vector<std::string>& words, std::size_t first, std::size_t end);

}  // namespace lettrix::wordplay
