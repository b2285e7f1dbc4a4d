#pragma once

#include <array>
#include <string>
#include <vector>

#include "WordList.h"

namespace lettrix {

// Number of words of each length from kShortest to kLongest; other lengths
// are in no count and not in the total.
struct LengthCounts {
    static constexpr int kShortest = 2;
    static constexpr int kLongest = 22;

    std::array<int, kLongest + 1> byLength{};  // indices below kShortest stay 0
    int total = 0;
};

LengthCounts countWordLengths(const WordList& words);

}  // namespace lettrix
