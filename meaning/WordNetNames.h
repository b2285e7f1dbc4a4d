#pragma once

#include <vector>

#include "lexicon/WordNet.h"
#include "lexicon/WordNetPhrases.h"
#include "meaning/SynsetTable.h"

namespace lettrix::meaning {

// WordNet's proper names as answers: the lemmas it writes with a capital
// (its instances, cities, people and works, and the places they are part
// of), as written ("Paris", "Edith Piaf") with their letters run together
// ("paris", "edithpiaf") for a grid, a pattern or tiles. One word each,
// and with `manyWords` the names of several words too; letters a-z only
// besides the capitals, and at least one lower-case letter (no "NATO").
// Each name once, in byte order of its text. From the table when there is
// one (a pass over its lemmas), else from the data files.
std::vector<lexicon::Phrase> wordNetNames(const lexicon::WordNet& wordnet, const SynsetTable* table,
                                          bool manyWords);

// Adds `names` to `phrases`, each after dropping the phrase that is the
// same name in lower case (WordNet's index writes "edith_piaf"): the name
// is shown as written.
void addNames(std::vector<lexicon::Phrase>& phrases, std::vector<lexicon::Phrase> names);

}  // namespace lettrix::meaning
