#pragma once

#include <string_view>

#include "Criterion.h"
#include "LetterTiles.h"

namespace lettrix::explain {

// A tile rule (--anagram, --rack, --with, --without) as a criterion, decided
// by LetterTiles::matches.
Criterion tilesCriterion(const query::LetterTiles& tiles);

}  // namespace lettrix::explain
