#pragma once

#include <string>
#include <string_view>

namespace lettrix::query {

// Text as it appears in an error line: in double quotes, with any byte that
// would break the line or upset a terminal (and the quote and backslash
// themselves) written as \xNN.
std::string quoted(std::string_view text);

}  // namespace lettrix::query
