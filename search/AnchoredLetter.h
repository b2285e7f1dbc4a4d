#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace lettrix {

// A letter every word a query takes holds at a fixed place from its start
// (either case), or one of a few letters (a set such as [bcd]): a scan of
// a plain list asks only the words that hold one there, found many at a
// time (forEachPlainWordWith), as a required run is sought.
struct AnchoredLetter {
    std::size_t offset = 0;  // from 0, the word's first byte
    char letter = 0;         // a-z; 0 for none
    // Up to three more letters a-z that may stand there instead; 0 for none.
    std::array<char, 3> others{};

    explicit operator bool() const noexcept { return letter != 0; }
    bool operator==(const AnchoredLetter&) const = default;
    // `letter` and the others, one to four letters; "" for none.
    std::string letters() const;
};

// The most letters one place may stand for and still be sought.
constexpr std::size_t kMostAnchoredLetters = 4;

// The lengths every word a query takes lies within: a scan of a plain list
// asks no word outside them, as it knows each word's length before it
// hands the word on.
struct WordLengths {
    std::size_t shortest = 0;
    std::size_t longest = std::numeric_limits<std::size_t>::max();

    bool contains(std::size_t n) const noexcept { return (n >= shortest) & (n <= longest); }
    bool operator==(const WordLengths&) const = default;
};

// The one of `anchors` whose letters are rarest in English words together,
// which turns the most words away; none when there are none.
AnchoredLetter rarestAnchor(const std::vector<AnchoredLetter>& anchors) noexcept;

}  // namespace lettrix
