/*
 * Checks the text's form before std::from_chars reads it, since that function stops quietly at the
 * first character it cannot use.
 */
#include "query/WholeNumber.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace lettrix::query {

std::optional<std::size_t> wholeNumber(std::string_view text, std::size_t ceiling) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Digits alone can fail only by overflow, hence the ceiling: with a ceiling of 13, "12" gives
    // 12 and "99" gives 13.
    std::size_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    return error == std::errc() ? std::min(n, ceiling) : ceiling;
}

bool isDecimalNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    text = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
    // Keeps out a second sign, as in "+-5", and "inf" or "nan", which from_chars would accept.
    if (text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
        return false;
    // from_chars reads the digits as fixed (no exponent); a value too large
    // for a double is still a number.
    double number = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    // "1e5" stops at the e, short of the end, and a lone "." reads as an error.
    return end == text.data() + text.size() &&
           (error == std::errc() || error == std::errc::result_out_of_range);
}

}  // namespace lettrix::query
