#pragma once

#include <string>

namespace lettrix {

// A whole number as printed on the canvas: one blank, the digits, one blank.
inline std::string paddedNumber(long long n) { return " " + std::to_string(n) + " "; }

}  // namespace lettrix
