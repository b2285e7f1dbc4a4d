#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ScanChoice.h"
#include "WordList.h"
#include "WordMatcher.h"

namespace lettrix {

// The words a run over `range` finds, in the order it stores them. A range
// over the word list reads positions of `words` (position 0 being the empty
// word); a range over the previous set reads previousSet[i - 1] for its
// position i. Positions outside the source are not visited. The views point
// into `words` or `previousSet`, which must outlive them.
std::vector<std::string_view> findWords(const ScanRange& range, const WordList& words,
                                        const std::vector<std::string>& previousSet,
                                        const WordMatcher& matcher);

}  // namespace lettrix
