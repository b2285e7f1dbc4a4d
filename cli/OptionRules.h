#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace lettrix::cli {

struct FindArguments;

// Whether the value of --length is a number: blanks around it, an optional
// sign, digits with an optional fraction. The window reads whatever is typed
// into its length box ("abc" as 2); on the command line such a value is a
// slip, said as an error rather than searched for. Returns the error line,
// or "" for a number, which then keeps the window's rules.
std::string lengthValueError(const std::string& value);

// The one reader of a whole number: digits alone, no sign, no blanks.
// Nothing for any other text; `ceiling` for a number too large to hold.
std::optional<std::size_t> wholeNumber(
    std::string_view text, std::size_t ceiling = std::numeric_limits<std::size_t>::max());

// --end without a position lock, the one rule of a partner option that is
// not the presence of another option. The error line, or "".
std::string missingLockError(const FindArguments& arguments);

}  // namespace lettrix::cli
