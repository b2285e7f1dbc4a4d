/*
 * Tests rising upper bounds in order, so the first that holds decides: 35 is "common", 36
 * "everyday".
 */
#include "lexicon/CommonnessLabel.h"

namespace lettrix::lexicon {

std::string_view commonnessLabel(int level) {
    if (level <= 20) return "very common";
    if (level <= 35) return "common";
    if (level <= 50) return "everyday";
    if (level <= 70) return "less common";
    if (level <= 80) return "rare";
    return "very rare";
}

}  // namespace lettrix::lexicon
