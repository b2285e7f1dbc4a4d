#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/Pronunciations.h"
#include "meaning/MeaningSearch.h"
#include "wordplay/CrypticWords.h"
#include "wordplay/Indicators.h"

namespace lettrix::wordplay {

// One answer to a clue and the best reading found for it: the wordplay
// ("hidden in 'sleep each'"), the definition end ("Fruit") and a score,
// higher better.
struct ClueAnswer {
    std::string word;
    std::string wordplay;
    std::string definition;
    double score = 0;

    // "hidden in 'sleep each'; definition 'Fruit'".
    std::string reading() const;
};

// The words related to a text, as the search by meaning finds them.
using RelatedOf = std::function<meaning::RelatedWords(std::string_view text)>;

// The pronunciations of these words and of the words that sound like them;
// nothing when there are none to read.
using PronounceOf =
    std::function<std::optional<lexicon::Pronunciations>(const std::vector<std::string>& words)>;
// A word's commonness level, 10 the most common.
using LevelOf = std::function<int(std::string_view word)>;

// What a clue's reader works with: the answers that fit, the search by
// meaning (for the definition end and for the synonyms the wordplay uses),
// the pronunciations (none: no homophones), the commonness levels (none:
// all alike), and the indicator lists.
struct ClueSources {
    const CrypticWords& answers;
    RelatedOf related;
    PronounceOf pronounce = {};
    LevelOf levelOf = {};
    const IndicatorLists& indicators = standardIndicators();
};

// Reads a cryptic clue as a definition at one end (one to four words) and
// wordplay on the rest, one kind at a time, and returns the answers its
// readings give, best first: the ones whose definition end means them most
// and whose wordplay uses the most of the clue.
std::vector<ClueAnswer> solveClue(std::string_view clue, const ClueSources& sources);

// Whether some word of the clue (or two together) is an indicator of `kind`:
// a reader asks before it reads what only that kind needs.
bool clueHasIndicator(std::string_view clue, IndicatorKind kind,
                      const IndicatorLists& lists = standardIndicators());

}  // namespace lettrix::wordplay
