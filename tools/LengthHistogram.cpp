#include "LengthHistogram.h"

namespace lettrix {

LengthCounts countWordLengths(const WordList& words) {
    LengthCounts counts;
    for (int i = 1; i <= words.count(); ++i) {
        const auto length = words[i].size();
        if (length >= LengthCounts::kShortest && length <= LengthCounts::kLongest) {
            ++counts.byLength[length];
            ++counts.total;
        }
    }
    return counts;
}

}  // namespace lettrix
