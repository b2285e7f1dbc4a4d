#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lettrix {

// Splits text into lines ended by CR LF, LF or a lone CR, the line ends of
// a word file; a last line without its end still counts.
std::vector<std::string> splitLines(std::string_view text);

// True for a line that is empty or holds only blanks and tabs: no word.
bool isBlankLine(std::string_view line) noexcept;

}  // namespace lettrix
