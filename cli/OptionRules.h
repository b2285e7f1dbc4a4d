#pragma once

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

// --end without a position lock, the one rule of a partner option that is
// not the presence of another option. The error line, or "".
std::string missingLockError(const FindArguments& arguments);

}  // namespace lettrix::cli
