#pragma once

#include <optional>
#include <string_view>

#include "meaning/MeaningSearch.h"

namespace lettrix::meaning {

// How close `word` is to the meaning: its own relatedness, or, for a phrase
// no link reaches ("swimming pool" for "place to swim"), the relatedness of
// its words. The head (last) word counts most and another word adds a
// part, and the sum is weakened far, so that a phrase scoring through its words
// ranks below one any link reaches as a whole. Nothing when the word is
// not related and its head word is not related through WordNet.
std::optional<Relatedness> relatednessOf(std::string_view word, const RelatedWords& related);

}  // namespace lettrix::meaning
