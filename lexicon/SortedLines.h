#pragma once

#include <cstddef>
#include <string_view>

namespace lettrix::lexicon {

// The lines of a file sorted in byte order of their first field (the text
// before the first space), as WordNet's index and exception files are.
// Lookups are binary searches over the bytes themselves, so no table of
// lines is built. A file out of order only makes lookups miss.
class SortedLines {
  public:
    SortedLines() = default;
    // Lines at the start that begin with two spaces (a licence header) are
    // not part of the sorted body.
    explicit SortedLines(std::string_view bytes);

    // The line (without its line end) whose first field is `key`, or an
    // empty view.
    std::string_view find(std::string_view key) const noexcept;

  private:
    std::string_view body_;
};

// The first field of a line: the text before the first space.
std::string_view firstField(std::string_view line) noexcept;

}  // namespace lettrix::lexicon
