#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lexicon/WordNet.h"

namespace lettrix::lexicon {

// "(n.)", "(v.)", "(adj.)", "(adv.)".
std::string_view partLabel(PartOfSpeech part);

// "(n.) gloss; (v.) gloss": the first gloss of each part, joined by "; ".
std::string definitionLine(const std::vector<PartDefinitions>& parts);

// "(n.) gloss one; gloss two": one part, all its glosses joined by "; ".
std::string partLine(const PartDefinitions& part);

}  // namespace lettrix::lexicon
