#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "search/Canvas.h"
#include "wordlist/WordList.h"

namespace lettrix {

// Number of words of each length from kShortest to kLongest; other lengths
// are in no count and not in the total.
struct LengthCounts {
    static constexpr int kShortest = 2;
    static constexpr int kLongest = 22;

    std::array<int, kLongest + 1> byLength{};  // indices below kShortest stay 0
    int total = 0;

    // Counts one more word; the length of a word is its number of bytes.
    void add(std::string_view word) noexcept;
};

// One pass over words 1..count; the length of a word is its number of bytes.
LengthCounts countWordLengths(const WordList& words);

// The text lines of the chart, as drawn: one per length (" 2 :   96 "), an
// empty line, then the total.
std::vector<std::string> histogramLines(const LengthCounts& counts);

// The hidden `count` button's chart: clears the canvas, then per length a
// black bar a quarter of a twip wide per word, with its line of text level
// with the bar's bottom edge, then the empty line and the total.
void drawLengthHistogram(const LengthCounts& counts, Canvas& canvas);

}  // namespace lettrix
