#pragma once

#include <string_view>

#include "Criterion.h"
#include "LetterTiles.h"

namespace lettrix::explain {

// A tile rule (--anagram, --rack, --with, --without) as a criterion, decided
// by LetterTiles::matches; `letters` are the tiles as given, for the text.
Criterion tilesCriterion(const query::LetterTiles& tiles, std::string_view letters);

}  // namespace lettrix::explain
