#pragma once

#include <string>

namespace lettrix::cli {

struct FindArguments;

// --slot N=L[:FLAGS]: fills slot N as the window's grid would hold it (an
// upper-case letter or a blank, and its check boxes). An error line, or "".
std::string applySlot(FindArguments& arguments, const std::string& value);

}  // namespace lettrix::cli
