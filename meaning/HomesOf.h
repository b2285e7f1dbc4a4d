#pragma once

#include <string>

#include "lexicon/WordNet.h"
#include "meaning/GlossIndex.h"
#include "meaning/MeaningPaths.h"
#include "meaning/MeaningSearch.h"

namespace lettrix::meaning::paths {

// The homes of `dweller` ("bird's home"): the things whose definitions name
// it, or a broader kind of it, a step weaker each level up ("a structure in
// which animals lay eggs", "a pen for swine"), and that are a kind of
// housing, structure or place, or whose definitions say so. Where the
// dweller stands first in a definition it is what the thing is (a kind of
// bird), never its home.
RelatedWords homesOf(const std::string& dweller, const lexicon::WordNet& wordnet,
                     const GlossIndex& glosses, SynsetCache& cache);

}  // namespace lettrix::meaning::paths
