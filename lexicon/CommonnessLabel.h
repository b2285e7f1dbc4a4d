#pragma once

#include <string_view>

namespace lettrix::lexicon {

// A word for a commonness level: "very common" up to 20, "common" up to 35,
// "everyday" up to 50, "less common" up to 70, "rare" up to 80, and
// "very rare" above (the level of a word the file lacks).
std::string_view commonnessLabel(int level);

}  // namespace lettrix::lexicon
