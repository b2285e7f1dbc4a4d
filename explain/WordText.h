#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lettrix::explain {

// A character of a word as a line of text can show it: itself when it is
// printable ASCII, otherwise its byte value ("byte 0xe9").
std::string shownCharacter(char c);

// What stands at 0-based `index` of the word, for "crane has c": the
// character, or "no letter there" past either end.
std::string characterAtText(std::string_view word, std::ptrdiff_t index);

// A whole number held as a double (a length may be huge or endless).
std::string wholeNumber(double value);

}  // namespace lettrix::explain
