/*
 * Turns a word's commonness level and definitions into display lines. The overload that takes a
 * word looks both up and passes them to the other, which leaves out what is absent.
 */
#include "ui/WordInfo.h"

#include <algorithm>

#include "lexicon/CommonnessLabel.h"
#include "lexicon/DefinitionText.h"

namespace lettrix::ui {
std::vector<std::string> wordInfoLines(int level,
                                       const std::vector<lexicon::PartDefinitions>& parts) {
    std::vector<std::string> lines;
    // A word the levels lack has no known commonness, which is not the
    // same as being rare.
    if (level != lexicon::kUnlistedLevel)
        lines.push_back("Commonness: " + std::string(lexicon::commonnessLabel(level)));
    for (const lexicon::PartDefinitions& part : parts) {
        if (part.glosses.empty()) continue;
        lexicon::PartDefinitions shown{part.part, {}};
        // A caller may pass more glosses than are shown: five are cut to the first three, two stay
        // two.
        const auto count = std::min(part.glosses.size(), kSensesShown);
        shown.glosses.assign(part.glosses.begin(), part.glosses.begin() + count);
        lines.push_back(lexicon::partLine(shown));
    }
    return lines;
}

std::vector<std::string> wordInfoLines(lexicon::Lexicon& lexicon, std::string_view word) {
    // Without loaded levels the word counts as unlisted, which drops the commonness line.
    const int level = lexicon.commonness().ok() ? lexicon.levelOf(word) : lexicon::kUnlistedLevel;
    return wordInfoLines(level, lexicon.define(word, kSensesShown));
}

}  // namespace lettrix::ui
