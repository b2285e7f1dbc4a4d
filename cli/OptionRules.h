#pragma once

#include <string>

namespace lettrix::cli {

struct FindArguments;

// Whether the value of --length is a number: blanks around it, an optional
// sign, digits with an optional fraction. The window reads whatever is typed
// into its length box ("abc" as 2); on the command line such a value is a
// slip, said as an error rather than searched for. Returns the error line,
// or "" for a number, which then keeps the window's rules.
std::string lengthValueError(const std::string& value);

// The options that only modify another one that is missing: --end without a
// position lock, --shorter or --longer without --length. Returns the error
// line for the first such option, or "".
std::string missingPartnerError(const FindArguments& arguments);

}  // namespace lettrix::cli
