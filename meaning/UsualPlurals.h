#pragma once

#include <vector>

#include "lexicon/WordNet.h"
#include "meaning/GlossIndex.h"
#include "meaning/MeaningPaths.h"
#include "meaning/MeaningSearch.h"

namespace lettrix::meaning::paths {

// A thing whose definition says it is spoken of in the plural ("oat ...
// (spoken of primarily in the plural as `oats')", "(usually plural)") is
// answered by its plural whatever the definition's number: "porridge grain"
// is OATS. Adds the plural spellings of the lemmas of each such synset the
// search reached (`reaches`) as a noun, at the lemma's score and with its
// reason after "plural of". Words already related keep theirs.
void addUsualPlurals(RelatedWords& related, const std::vector<Reach>& reaches,
                     const GlossIndex& glosses, const lexicon::WordNet& wordnet,
                     SynsetCache& cache);

}  // namespace lettrix::meaning::paths
