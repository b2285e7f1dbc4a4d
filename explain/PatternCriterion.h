#pragma once

#include "explain/Criterion.h"
#include "query/Pattern.h"

namespace lettrix::explain {

// A pattern as a criterion: first its shape (its length, or its least length
// and the runs between its stars), then each fixed position that rules some
// letter out, one part each, so that a word with one crossing letter wrong
// fails exactly one part. Every part is the pattern itself with the other
// fixed positions opened up, asked through Pattern::matches.
Criterion patternCriterion(const query::Pattern& pattern);

}  // namespace lettrix::explain
