#pragma once

#include <string>

#include "lexicon/WordNet.h"
#include "meaning/MeaningPaths.h"
#include "meaning/MeaningSearch.h"
#include "meaning/MeaningText.h"

namespace lettrix::meaning::paths {

// Whether WordNet has the whole text as an entry of its own ("chess piece").
bool isEntry(const MeaningText& text, const lexicon::WordNet& wordnet);

// The parts of `whole`: what WordNet lists as its parts, strongest, then
// the kinds of those parts and their own parts ("flower": its floral leaf,
// then petal and sepal, kinds of floral leaf, and the perianth's petals).
// The text's own words are not among them.
RelatedWords partsOf(const std::string& whole, const MeaningText& text,
                     const lexicon::WordNet& wordnet, SynsetCache& cache);

}  // namespace lettrix::meaning::paths
