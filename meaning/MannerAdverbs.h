#pragma once

#include <string>

#include "lexicon/WordNet.h"
#include "meaning/MeaningPaths.h"
#include "meaning/MeaningSearch.h"

namespace lettrix::meaning::paths {

// The adverbs that say "in a happy way": WordNet's adverbs spelled from the
// adjective by the rules of "-ly" (happily, gently, truly, basically) whose
// own links say they come from it, then those of its synonyms and of the
// adjectives similar to it (gladly, from glad). Nothing when WordNet has
// none, and the words are then searched as they are.
RelatedWords adverbsOf(const std::string& adjective, const lexicon::WordNet& wordnet,
                       SynsetCache& cache);

}  // namespace lettrix::meaning::paths
