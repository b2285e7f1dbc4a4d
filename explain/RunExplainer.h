#pragma once

#include "explain/Explainer.h"
#include "explain/SourceCriteria.h"
#include "search/RunRecord.h"
#include "wordlist/WordList.h"

namespace lettrix::explain {

// The criteria of a window run as it compiled them, and the words it read:
// the stretch of `words` it scanned, or the set it searched within. The run
// and the list must outlive the explainer.
Explainer runExplainer(const RunRecord& run, const WordList& words, WordTest knownToWordNet);

}  // namespace lettrix::explain
