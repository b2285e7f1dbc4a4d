#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "lexicon/WordNet.h"
#include "meaning/MeaningPaths.h"

namespace lettrix::meaning::paths {

// How a word of a lead's own definitions relates to the lead.
extern const LinkWeight kDefinitionWord;

// Each word a lead's definitions use, as a noun, with its strength: the
// word alone, not its synonyms ("course" in the definition of dessert is no
// "class").
using DefinitionWords = std::unordered_map<std::string, double>;

// The words a lead's own definitions use: "honey" is "a sweet yellow liquid
// produced by bees", "row" is to "propel with oars". A definition names what
// the word is made of, by or for, so its words answer a text that names the
// word ("honey maker", "rowing blade"), weakly.
DefinitionWords definitionWordsOf(const Lead& lead, const lexicon::WordNet& wordnet,
                                  SynsetCache& cache);

// Whether a lead's word is part of an entry the text names ("water" in "body
// of water"): the entry's definition says what its words' would.
bool withinAnEntry(const std::vector<Lead>& leads, std::size_t which);

}  // namespace lettrix::meaning::paths
