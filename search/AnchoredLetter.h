#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace lettrix {

// A letter every word a query takes holds at a fixed place from its start
// (either case): a scan of a plain list asks only the words that hold it
// there, found many at a time (forEachPlainWordWith), as a required run is
// sought.
struct AnchoredLetter {
    std::size_t offset = 0;  // from 0, the word's first byte
    char letter = 0;         // a-z; 0 for none

    explicit operator bool() const noexcept { return letter != 0; }
    bool operator==(const AnchoredLetter&) const = default;
};

// The lengths every word a query takes lies within: a scan of a plain list
// asks no word outside them, as it knows each word's length before it
// hands the word on.
struct WordLengths {
    std::size_t shortest = 0;
    std::size_t longest = std::numeric_limits<std::size_t>::max();

    bool contains(std::size_t n) const noexcept { return (n >= shortest) & (n <= longest); }
    bool operator==(const WordLengths&) const = default;
};

// The one of `anchors` whose letter is rarest in English words, which turns
// the most words away; none when there are none.
AnchoredLetter rarestAnchor(const std::vector<AnchoredLetter>& anchors) noexcept;

}  // namespace lettrix
