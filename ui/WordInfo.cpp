#include "WordInfo.h"

#include <algorithm>

#include "CommonnessLabel.h"
#include "DefinitionText.h"

namespace lettrix::ui {
namespace {

// Both sources hold lower-case words; a word list of the user's own may
// have capitals ("Paris").
std::string lowerCase(std::string_view word) {
    std::string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char ch) {
        return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch;
    });
    return lower;
}

}  // namespace

int commonnessLevel(const lexicon::CommonnessLevels& levels, std::string_view word) {
    const bool hasCapital =
        std::any_of(word.begin(), word.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
    return hasCapital ? levels.levelOf(lowerCase(word)) : levels.levelOf(word);
}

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
        const auto count = std::min(part.glosses.size(), kSensesShown);
        shown.glosses.assign(part.glosses.begin(), part.glosses.begin() + count);
        lines.push_back(lexicon::partLine(shown));
    }
    return lines;
}

std::vector<std::string> wordInfoLines(std::string_view word,
                                       const lexicon::CommonnessLevels* levels,
                                       const lexicon::WordNet* wordnet) {
    const std::string lower = lowerCase(word);
    const int level = levels ? levels->levelOf(lower) : lexicon::kUnlistedLevel;
    return wordInfoLines(level, wordnet ? wordnet->define(lower, kSensesShown)
                                        : std::vector<lexicon::PartDefinitions>{});
}

}  // namespace lettrix::ui
