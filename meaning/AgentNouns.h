#pragma once

#include <string>

#include "lexicon/WordNet.h"
#include "meaning/MeaningPaths.h"
#include "meaning/MeaningSearch.h"

namespace lettrix::meaning::paths {

// The people who do what `verb` says ("one who sings": singer; "one who
// steals": thief): the nouns WordNet derives from the verb's main senses
// that are kinds of person, strongest from its first sense. Nothing when
// WordNet derives none, and the words are then searched as they are.
RelatedWords agentsOf(const std::string& verb, const lexicon::WordNet& wordnet, SynsetCache& cache);

}  // namespace lettrix::meaning::paths
