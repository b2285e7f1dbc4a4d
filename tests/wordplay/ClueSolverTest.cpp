/*
 * Checks the clue solver's top result against a table of cryptic clues, each with its own small
 * set of candidate words and related meanings. A row's meanings become a lookup function, which
 * goes to the solver with a fixed pronunciation list and the indicator lists, and the first
 * answer's word and reading are compared with the row. The same table is then run with the
 * indicator list a row depends on emptied. The remaining tests cover input that yields no answer
 * and the indicator lookup by itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lexicon/Pronunciations.h"
#include "wordplay/ClueSolver.h"

namespace lettrix::wordplay {
namespace {

// A tiny stand-in for the search by meaning: what each text is related to.
using Meanings = std::map<std::string, std::vector<std::string>>;

// The returned function holds its own copy of the table, so it stays usable after the argument is
// gone, as with the temporary in relatedIn({}).
RelatedOf relatedIn(const Meanings& meanings) {
    return [meanings](std::string_view text) {
        // The match is exact, capitals included. The rows therefore spell a definition as the clue
        // does ("Fruit") but a word used in the wordplay in lower case ("star" for "Star").
        meaning::RelatedWords related;
        const auto found = meanings.find(std::string(text));
        if (found == meanings.end()) return related;
        double score = 10.0;
        // Scores fall by one in list order, so earlier words rank higher: for {"peach", "lemon"}
        // peach gets 10 and lemon 9.
        for (const std::string& word : found->second)
            related[word] = {score--, "synonym of " + std::string(text)};
        return related;
    };
}

// "sale" and "sail" share their sounds, while "sell" differs in the vowel, so the homophone row
// can tell the right candidate from a near miss.
constexpr const char* kSounds = "sale S EY L\nsail S EY L\nsell S EH L\n";

PronounceOf fixturePronunciations() {
    return [](const std::vector<std::string>& wanted) -> std::optional<lexicon::Pronunciations> {
        return lexicon::Pronunciations::parse(kSounds, &wanted);
    };
}

struct ClueCase {
    const char* name;
    const char* clue;
    std::vector<std::string> answers;  // the words that fit the enumeration
    Meanings meanings;
    const char* answer;
    const char* reading;
    std::optional<IndicatorKind> indicator;  // the list the reading needs
};

// Only the front of the solver's list is returned, so a right answer ranked second fails its row;
// nullopt means nothing was found.
std::optional<ClueAnswer> firstAnswer(const ClueCase& c, const IndicatorLists& lists) {
    const CrypticWords answers(c.answers);
    const std::vector<ClueAnswer> found =
        solveClue(c.clue, {answers, relatedIn(c.meanings), fixturePronunciations(), {}, lists});
    if (found.empty()) return std::nullopt;
    return found.front();
}

// Wrong candidates are there to compete: "satin" is an anagram of "stain" as well, and only the
// meaning of "He's holy" favours "saint". The container and homophone rows give their definitions
// no related words, so those answers must come from the wordplay.
const std::vector<ClueCase>& clueCases() {
    static const std::vector<ClueCase> cases = {
        {"hidden across words",
         "Fruit found in sleep each night (5)",
         {"peach", "lemon", "sleep"},
         {{"Fruit", {"peach", "lemon"}}},
         "peach",
         "hidden in 'sleep each'; definition 'Fruit'",
         IndicatorKind::Hidden},
        {"reversed hidden",
         "Cheese found back in their bus (4)",
         {"brie", "feta"},
         {{"Cheese", {"brie", "feta"}}},
         "brie",
         "reversed in 'their bus'; definition 'Cheese'",
         IndicatorKind::Reversal},
        {"anagram beside its indicator",
         "Stain rubbed out? He's holy (5)",
         {"saint", "satin", "stain"},
         {{"He's holy", {"saint"}}},
         "saint",
         "anagram of 'stain'; definition 'He's holy'",
         IndicatorKind::Anagram},
        {"reversal, the answer the definition's own word",
         "Stop pots going back (4)",
         {"stop", "tops", "pots"},
         {},
         "stop",
         "reversal of 'pots'; definition 'Stop'",
         IndicatorKind::Reversal},
        {"reversal of a synonym",
         "Cooking vessel: sleep returned (3)",
         {"pan", "pot"},
         {{"sleep", {"nap"}}, {"Cooking vessel", {"pan", "pot"}}},
         "pan",
         "reversal of nap (sleep); definition 'Cooking vessel'",
         IndicatorKind::Reversal},
        {"charade of synonyms, no indicator",
         "Star bloom for a tall plant (9)",
         {"sunflower", "starfruit"},
         {{"star", {"sun"}}, {"bloom", {"flower"}}, {"a tall plant", {"sunflower"}}},
         "sunflower",
         "charade sun (star)+flower (bloom); definition 'a tall plant'",
         std::nullopt},
        {"container of a synonym and an abbreviation",
         "Married around a tree, having been cleaned (6)",
         {"washed", "cashed"},
         {{"married", {"wed"}}},
         "washed",
         "w(ash)ed: ash (tree) in wed (married); definition 'having been cleaned'",
         IndicatorKind::Container},
        {"homophone of a synonym",
         "Canvas, we hear, for a bargain event (4)",
         {"sale", "sell", "sail"},
         {{"canvas", {"sail"}}},
         "sale",
         "sounds like sail (canvas); definition 'a bargain event'",
         IndicatorKind::Homophone},
        {"deletion of a synonym",
         "Headless boat for a farm animal (3)",
         {"cow", "sco", "pig"},
         {{"boat", {"scow"}}, {"a farm animal", {"cow", "pig"}}},
         "cow",
         "headless scow (boat); definition 'a farm animal'",
         IndicatorKind::Deletion},
    };
    return cases;
}

TEST(SolveClue, ReadsEachKindOfWordplay) {
    for (const ClueCase& c : clueCases()) {
        SCOPED_TRACE(c.name);
        const std::optional<ClueAnswer> first = firstAnswer(c, standardIndicators());
        // Must be an ASSERT: first is dereferenced below. A failure here ends the test, leaving
        // later rows unchecked.
        ASSERT_TRUE(first);
        EXPECT_EQ(first->word, c.answer);
        EXPECT_EQ(first->reading(), c.reading);
    }
}

// Each list of indicators is what makes its row's reading: without it the
// answer is not read that way.
TEST(SolveClue, EachIndicatorListIsNeededByItsReading) {
    for (const ClueCase& c : clueCases()) {
        // The charade row names no list, so there is nothing to empty for it.
        if (!c.indicator) continue;
        SCOPED_TRACE(c.name);
        // A copy for each row, so that emptying one list does not carry over to the next.
        IndicatorLists lists = standardIndicators();
        lists.of(*c.indicator).clear();
        const std::optional<ClueAnswer> first = firstAnswer(c, lists);
        // The answer may still come first by another reading; only the same word with the same
        // reading fails. The message dereferences first only on failure, when it holds a value.
        EXPECT_FALSE(first && first->word == c.answer && first->reading() == c.reading)
            << first->reading();
    }
}

TEST(SolveClue, NothingFitsNothingIsFound) {
    const CrypticWords none(std::vector<std::string>{});
    EXPECT_TRUE(solveClue("Fruit found in sleep each night (5)", {none, relatedIn({})}).empty());
    // Now there is a candidate, but the clues are empty, lack words or, like "Fruit", offer
    // neither a related meaning nor wordplay leading to it.
    const CrypticWords some(std::vector<std::string>{"peach"});
    for (const char* clue : {"", "(5)", "?!", "Fruit", "   "})
        EXPECT_TRUE(solveClue(clue, {some, relatedIn({})}).empty()) << clue;
}

TEST(SolveClue, FindsIndicatorsOfOneWordOrTwo) {
    EXPECT_TRUE(clueHasIndicator("Canvas, we hear, for a sale", IndicatorKind::Homophone));
    EXPECT_TRUE(clueHasIndicator("Stain RUBBED out", IndicatorKind::Anagram));
    // The charade row's clue, which is read without an indicator.
    EXPECT_FALSE(clueHasIndicator("Star bloom for a tall plant", IndicatorKind::Homophone));
}

}  // namespace
}  // namespace lettrix::wordplay
