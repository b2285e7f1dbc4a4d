#pragma once

#include <optional>
#include <string>

#include "meaning/MeaningText.h"

namespace lettrix::meaning {

// The word a definition asks the opposite of, as crosswords ask it: "not
// happy", "never early", "opposite of wet", "reverse of up", "antonym of
// old", "wet's opposite" ("wet" after the possessive is read). Nothing for
// any other text, or when no word is left to oppose.
std::optional<std::string> oppositeAskedFor(const MeaningText& text);

}  // namespace lettrix::meaning
