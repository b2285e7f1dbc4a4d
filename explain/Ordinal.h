#pragma once

#include <cstddef>
#include <string>

namespace lettrix::explain {

// A letter's place in words: "first", "2nd", "3rd", "11th", "21st".
std::string ordinal(std::size_t place);

// A place counted from the word's start or from its end: "first", "4th",
// "last", "2nd from the end".
std::string placeInWord(std::size_t offset, bool fromEnd);

// "1 e", "2 e's": how many of a letter.
std::string letterCount(std::size_t count, char letter);

}  // namespace lettrix::explain
