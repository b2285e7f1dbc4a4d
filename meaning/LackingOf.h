#pragma once

#include <string>

#include "lexicon/WordNet.h"
#include "meaning/GlossIndex.h"
#include "meaning/MeaningPaths.h"
#include "meaning/MeaningSearch.h"

namespace lettrix::meaning::paths {

// The adjectives whose definitions say they lack `thing` ("without hair":
// bald, "lacking hair on the scalp"; "lacking colour": pale): those that use
// the thing, or a synonym of its first sense, and a word of lacking
// ("lacking", "without", "devoid"), strongest where the thing is among the
// first words. Nothing when no definition says so, and the words are then
// searched as they are.
RelatedWords lackingOf(const std::string& thing, const lexicon::WordNet& wordnet,
                       const GlossIndex& glosses, SynsetCache& cache);

}  // namespace lettrix::meaning::paths
