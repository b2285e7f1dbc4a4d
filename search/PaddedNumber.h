#pragma once

#include <string>

namespace lettrix {

// A whole number as printed on the canvas: one blank, the digits, one blank.
inline std::string paddedNumber(long long n) {
    std::string text(1, ' ');
    text += std::to_string(n);
    text += ' ';
    return text;
}

}  // namespace lettrix
