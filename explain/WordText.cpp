/*
 * Turns characters, places in a word and numbers into text, with a phrase where there is nothing
 * to print.
 */
#include "explain/WordText.h"

#include <cmath>
#include <cstdio>

namespace lettrix::explain {

std::string shownCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // A space fails this test too and shows as "byte 0x20".
    if (byte > 0x20 && byte < 0x7f) return std::string(1, c);
    char text[16];
    std::snprintf(text, sizeof text, "byte 0x%02x", byte);
    return text;
}

std::string characterAtText(std::string_view word, std::ptrdiff_t index) {
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(word.size())) return "no letter there";
    return shownCharacter(word[static_cast<std::size_t>(index)]);
}

std::string wholeNumber(double value) {
    if (std::isnan(value)) return "no number";
    if (std::isinf(value)) return value > 0 ? "endless" : "minus endless";
    // The largest finite double has 309 digits, so a sign and the terminator fit too.
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

}  // namespace lettrix::explain
