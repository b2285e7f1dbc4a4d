#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

namespace lettrix::query {

// The one reader of a whole number a query is given: digits alone, no sign,
// no blanks. Nothing for any other text; `ceiling` for a number too large
// to hold, or larger than `ceiling`.
std::optional<std::size_t> wholeNumber(
    std::string_view text, std::size_t ceiling = std::numeric_limits<std::size_t>::max());

// Whether `text` is a number as a length is written: blanks or tabs around an
// optional sign and digits with an optional fraction ("7", " +2.5 ", ".5",
// "12."), however large; no exponent, no hexadecimal, no "inf".
bool isDecimalNumber(std::string_view text);

}  // namespace lettrix::query
