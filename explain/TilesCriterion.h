#pragma once

#include <string_view>

#include "explain/Criterion.h"
#include "query/LetterTiles.h"

namespace lettrix::explain {

// A tile rule (--anagram, --rack, --with, --without) as a criterion, decided
// by LetterTiles::matches.
Criterion tilesCriterion(const query::LetterTiles& tiles);

}  // namespace lettrix::explain
