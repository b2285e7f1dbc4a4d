#pragma once

#include <vector>

#include "explain/Criterion.h"
#include "search/CriteriaCompiler.h"

namespace lettrix::explain {

// The criteria of the window's grid as a run compiled them: the length, the
// lock to the end of the word, each position lock, each required letter,
// the relative pattern, each letter ruled out anywhere or at a place. Each
// is tested by a WordMatcher built from that criterion alone, so a word fits
// the grid exactly when it meets all of them. A required letter that only
// position-locked slots ask for is left out: those locks already place it.
std::vector<Criterion> gridCriteria(const CompiledCriteria& compiled);

}  // namespace lettrix::explain
