#pragma once

#include <string>

#include "lexicon/WordNet.h"
#include "meaning/MeaningPaths.h"
#include "meaning/MeaningSearch.h"

namespace lettrix::meaning::paths {

// The adjectives of being full of `thing` ("full of joy": joyful; "full of
// danger": dangerous, and perilous beside it): those WordNet derives from
// the noun's main senses, strongest from the first, then the adjectives
// similar to them. Nothing when WordNet derives none.
RelatedWords fullOf(const std::string& thing, const lexicon::WordNet& wordnet, SynsetCache& cache);

}  // namespace lettrix::meaning::paths
