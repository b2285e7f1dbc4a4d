#include "query/WholeNumber.h"

#include <algorithm>
#include <charconv>

namespace lettrix::query {

std::optional<std::size_t> wholeNumber(std::string_view text, std::size_t ceiling) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::size_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    return error == std::errc() ? std::min(n, ceiling) : ceiling;
}

}  // namespace lettrix::query
