#pragma once

#include <cstddef>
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

// The one of `anchors` whose letter is rarest in English words, which turns
// the most words away; none when there are none.
AnchoredLetter rarestAnchor(const std::vector<AnchoredLetter>& anchors) noexcept;

}  // namespace lettrix
