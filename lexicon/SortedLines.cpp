#include "lexicon/SortedLines.h"

namespace lettrix::lexicon {

std::string_view firstField(std::string_view line) noexcept {
    return line.substr(0, line.find(' '));
}

SortedLines::SortedLines(std::string_view bytes) {
    while (bytes.starts_with("  ")) {
        const auto end = bytes.find('\n');
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    body_ = bytes;
}

std::string_view SortedLines::find(std::string_view key) const noexcept {
    // low and high are always the starts of lines (or the end of the body);
    // each step looks at the line holding the middle byte and drops it
    // together with the half that cannot hold the key.
    std::size_t low = 0;
    std::size_t high = body_.size();
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        std::size_t start = mid;
        while (start > low && body_[start - 1] != '\n')
            --start;
        std::size_t end = body_.find('\n', mid);
        if (end == std::string_view::npos || end >= high) end = high;
        std::string_view line = body_.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const int order = key.compare(firstField(line));
        if (order == 0) return line;
        if (order < 0)
            high = start;
        else
            low = end < high ? end + 1 : high;
    }
    return {};
}

}  // namespace lettrix::lexicon
