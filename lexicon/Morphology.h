#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lexicon/WordNet.h"

namespace lettrix::lexicon {

// The base forms WordNet's detachment rules give for an inflected word of a
// part of speech, in the rules' order: for a noun cats -> cat, boxes -> box,
// women -> woman; for a verb walked -> walke, walk; for an adjective
// bigger -> bigg, big... Which of them are words is for the index to say.
// Nouns ending in "ss" and words of two letters or fewer are left alone;
// adverbs have no rules.
std::vector<std::string> detachedForms(PartOfSpeech part, std::string_view word);

}  // namespace lettrix::lexicon
