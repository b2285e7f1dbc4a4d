/*
 * Collects what solveClue needs from the lexicon, the meaning files and the pronouncing
 * dictionary, and hands it over as lambdas, so that each is asked only when the solver calls. The
 * lambdas and the sources refer to locals of answerClue, which works because solveClue is done
 * with them before it returns.
 */
#include "wordplay/ClueAnswers.h"

#include <optional>
#include <utility>

#include "meaning/MeaningLexicon.h"
#include "wordplay/ClueText.h"
#include "wordplay/CrypticWords.h"
#include "wordplay/WordplayFilters.h"

namespace lettrix::wordplay {
namespace {

// An answer is a single word, its letters alone: "don't" or "ice cream"
// cannot be spelled by wordplay.
std::vector<std::string> singleWords(const std::vector<std::string>& fitting) {
    std::vector<std::string> words;
    // "don't" has five characters but four letters, so the sizes differ and it is left out.
    for (const std::string& word : fitting)
        if (std::string letters = lettersOf(word); letters.size() == word.size())
            words.push_back(std::move(letters));
    return words;
}

}  // namespace

std::vector<ClueAnswer> answerClue(std::string_view clue, const std::vector<std::string>& fitting,
                                   const ClueLookups& lookups) {
    lexicon::Lexicon& lexicon = lookups.lexicon;
    if (!lexicon.wordnet()) lookups.warn("warning: no synonyms without WordNet");
    const CrypticWords answers(singleWords(fitting));
    meaning::MeaningLexicon meanings(lexicon, meaning::meaningFilesIn(lookups.meaningDirectory));
    const auto related = [&meanings](std::string_view text) {
        return meanings.related(text).value_or(meaning::RelatedWords{});
    };
    // solveClue calls this at most once, and only for a clue with a homophone indicator, so a
    // failed read warns once for that clue and not at all for others.
    const auto pronounce = [&lookups](const std::vector<std::string>& wanted) {
        lexicon::PronunciationsRead read =
            lexicon::Pronunciations::read(lookups.pronunciationFile, &wanted);
        if (!read.ok()) lookups.warn(missingPronunciations(read.error));
        return std::move(read.pronunciations);
    };
    const auto levelOf = [&lexicon](std::string_view word) { return lexicon.levelOf(word); };
    return solveClue(clue, {answers, related, pronounce, levelOf});
}

}  // namespace lettrix::wordplay
