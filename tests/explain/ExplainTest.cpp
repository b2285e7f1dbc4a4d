// What the explanation says of one word, criterion by criterion, for every
// kind of criterion a search takes.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "explain/Explainer.h"
#include "explain/GridCriteria.h"
#include "explain/PatternCriterion.h"
#include "explain/SourceCriteria.h"
#include "explain/TilesCriterion.h"
#include "tests/explain/TypedGrid.h"

namespace lettrix::explain {
namespace {

using testing::TypedGrid;

// One row of the grid table. In the grid, a slot is typed as "1=s:pos", counted from 1, with the
// length text after the slots and then the flags for shorter, longer and lock to end.
struct GridCase {
    const char* name;
    TypedGrid grid;
    const char* word;
    std::string said;  // the whole explanation
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the type. Without it a failing row would be printed as raw bytes.
void PrintTo(const GridCase& c, std::ostream* out) {
    *out << c.name;
}

// The fixture holds no state; it ties the table to the test. Each row becomes a test of its own,
// named after the row's name, which GoogleTest requires to be unique and made of letters, digits
// and underscores.
class GridExplanation : public ::testing::TestWithParam<GridCase> {};

// Slots that ask for the same letter share one line and one count: e in slot 2 and E in slot 5
// give "needs 2 e's". With the end lock, slots 10 to 12 span three letters, so the i of slot 10 is
// weighed against letter 2 of sang, an a. Four hundred nines overflow a double, whose largest
// value is near 1.8e308, and are told as "endless".
TEST_P(GridExplanation, SaysWhatEachCriterionMakesOfTheWord) {
    const GridCase& c = GetParam();
    Explainer explainer;
    // The order of adding is the order of the lines in the answer: the length or the end lock
    // comes first, then the slots, then the relative run.
    for (Criterion& criterion : gridCriteria(testing::compileGrid(c.grid).compiled))
        explainer.add(std::move(criterion));
    // The word goes in twice because the explanation keeps only the verdict and the criterion
    // lines; text needs the word for the head line. The comparison is of the whole text, so the
    // order of lines and the last line end count too.
    EXPECT_EQ(explainer.explain(c.word).text(c.word), c.said);
}

// clang-format off
const GridCase kGridCases[] = {
    {"PositionLockFails", {{"1=s:pos"}, "5"}, "crane",
     "crane does not fit\nlength 5: ok\nslot 1 (position lock): needs s first; crane has c\n"},
    {"PositionLockHolds", {{"2=r:pos", "5=e:pos"}, ""}, "crane",
     "crane fits\nslot 2 (position lock): ok\nslot 5 (position lock): ok\n"},
    {"LengthTooLong", {{"1=c"}, "4", true}, "crane",
     "crane does not fit\nlength 4 or shorter: crane has 5 letters\nslot 1: ok\n"},
    {"LengthTooShort", {{}, "6", false, true}, "crane",
     "crane does not fit\nlength 6 or longer: crane has 5 letters\n"},
    {"RepeatedLetterCounted", {{"2=e", "5=E"}, ""}, "crane",
     "crane does not fit\nslots 2, 5: needs 2 e's; crane has 1\n"},
    {"LetterMissing", {{"4=z"}, ""}, "crane",
     "crane does not fit\nslot 4: needs 1 z; crane has 0\n"},
    // Slot 1's s is placed by its lock, which needs no line of its own for
    // the letter (see PositionLockFails); slot 3's adds to the count.
    {"LockedAndFreeSlotsCountTogether", {{"1=s:pos", "3=s"}, ""}, "cats",
     "cats does not fit\nslot 1 (position lock): needs s first; cats has c\n"
     "slots 1, 3: needs 2 s's; cats has 1\n"},
    {"NotAnywhere", {{"3=a:not", "9=a:not", "1=c"}, ""}, "crane",
     "crane does not fit\nslot 1: ok\nslots 3, 9 (NOT): needs no a; crane has 1\n"},
    {"NotAtPlace", {{"3=a:not:pos"}, ""}, "crane",
     "crane does not fit\nslot 3 (NOT, position lock): needs no a 3rd; crane has a there\n"},
    {"NotAtPlaceHolds", {{"3=a:not:pos"}, ""}, "cream",
     "cream fits\nslot 3 (NOT, position lock): ok\n"},
    {"RelativeRunMissing", {{"4=a:rel", "6=e:rel"}, ""}, "cream",
     "cream does not fit\nslot 4: ok\nslot 6: ok\n"
     "slots 4, 6 (relative lock): needs a?e in a row (? any letter); cream has none\n"},
    {"RelativeRunFound", {{"4=a:rel", "6=e:rel"}, ""}, "crane",
     "crane fits\nslot 4: ok\nslot 6: ok\nslots 4, 6 (relative lock): ok\n"},
    {"PlacesFromTheEnd", {{"10=i:pos", "11=n:pos", "12=g:pos"}, "", false, false, true}, "sang",
     "sang does not fit\nlock positions to end of word: ok\n"
     "slot 10 (position lock): needs i 3rd from the end; sang has a\n"
     "slot 11 (position lock): ok\nslot 12 (position lock): ok\n"},
    {"TooShortForTheEnd", {{"10=i:pos", "12=g:pos"}, "", false, false, true}, "ng",
     "ng does not fit\nlock positions to end of word: needs at least 3 letters; ng has 2 letters\n"
     "slot 10 (position lock): needs at least 3 letters for places counted from the end; "
     "ng has 2 letters\n"
     "slot 12 (position lock): needs at least 3 letters for places counted from the end; "
     "ng has 2 letters\n"},
    // A length beyond every number still explains instead of crashing.
    {"EndlessLength", {{}, "9e999"}, "crane",
     "crane does not fit\nlength 9: crane has 5 letters\n"},
    {"HugeLength", {{}, std::string(400, '9')}, "crane",
     "crane does not fit\nlength endless: crane has 5 letters\n"},
    // Bytes a word list may hold that no letter slot can match.
    {"OddBytes", {{"1=c:pos"}, ""}, "\xc3\xa9t\xc3\xa9",
     "\xc3\xa9t\xc3\xa9 does not fit\nslot 1 (position lock): needs c first; "
     "\xc3\xa9t\xc3\xa9 has byte 0xc3\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Grid, GridExplanation, ::testing::ValuesIn(kGridCases),
                         [](const auto& test) { return std::string(test.param.name); });

// One row of the pattern table. Each pattern gets a line of its own, and the word has to satisfy
// them all to fit.
struct QueryCase {
    const char* name;
    std::vector<std::string> patterns;
    const char* word;
    std::string said;
};

void PrintTo(const QueryCase& c, std::ostream* out) {
    *out << c.name;
}

class PatternExplanation : public ::testing::TestWithParam<QueryCase> {};

TEST_P(PatternExplanation, NamesEachFixedLetterThatFails) {
    const QueryCase& c = GetParam();
    Explainer explainer;
    for (const std::string& text : c.patterns) {
        query::PatternCompile compile = query::Pattern::compile(text);
        // ASSERT leaves the test here, before the next line dereferences a pattern that a failed
        // compile need not hold.
        ASSERT_TRUE(compile.ok()) << compile.error;
        // explain runs after this loop, when compile is gone, so the criterion has to own what it
        // needs of the pattern and must not refer to this one.
        explainer.add(patternCriterion(*compile.pattern));
    }
    EXPECT_EQ(explainer.explain(c.word).text(c.word), c.said);
}

// clang-format off
const QueryCase kPatternCases[] = {
    {"Fits", {"?r?s??e"}, "brassie", "brassie fits\npattern \"?r?s??e\": ok\n"},
    {"TwoLettersWrong", {"?r?s??e"}, "bravest",
     "bravest does not fit\npattern \"?r?s??e\": needs s 4th; bravest has v; "
     "needs e 7th; bravest has t\n"},
    // A word of another length fails the shape alone: its letters are not
    // weighed against places it does not have.
    {"WrongLength", {"?r?s??e"}, "crane",
     "crane does not fit\npattern \"?r?s??e\": needs 7 letters; crane has 5\n"},
    {"TailCountsFromTheEnd", {"un*ed"}, "undone",
     "undone does not fit\npattern \"un*ed\": needs e 2nd from the end; undone has n; "
     "needs d last; undone has e\n"},
    {"SetsAndClasses", {"[bc]@#"}, "cat", "cat fits\npattern \"[bc]@#\": ok\n"},
    {"SetFails", {"[bc]@#"}, "oat",
     "oat does not fit\npattern \"[bc]@#\": needs [bc] first; oat has o\n"},
    {"TooShortForStars", {"ab*yz"}, "abz",
     "abz does not fit\npattern \"ab*yz\": needs at least 4 letters; abz has 3\n"},
    {"MiddleNotFound", {"*ing*"}, "crane",
     "crane does not fit\npattern \"*ing*\": the parts between its stars are not in crane in that "
     "order\n"},
    {"VariablesAreTheShape", {"1?e1"}, "tree",
     "tree does not fit\npattern \"1?e1\": the places of one digit need one letter, of "
     "different digits different letters; tree does not fit them\n"},
    {"VariablesBesideALetter", {"1?e1"}, "trek",
     "trek does not fit\npattern \"1?e1\": the places of one digit need one letter, of "
     "different digits different letters; trek does not fit them\n"},
    {"EachPatternItsLine", {"c*", "*e"}, "crane",
     "crane fits\npattern \"c*\": ok\npattern \"*e\": ok\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Pattern, PatternExplanation, ::testing::ValuesIn(kPatternCases),
                         [](const auto& test) { return std::string(test.param.name); });

// One row of the tiles table. The rule also decides the option name that opens the line, such as
// --rack or --without.
struct TilesCase {
    const char* name;
    query::TileRule rule;
    // For an anagram or a rack a question mark is a blank that covers any one letter: cra?e covers
    // the n of crane.
    const char* letters;
    const char* word;
    std::string said;
};

void PrintTo(const TilesCase& c, std::ostream* out) {
    *out << c.name;
}

class TilesExplanation : public ::testing::TestWithParam<TilesCase> {};

// An anagram must use as many letters as there are tiles, while a rack only sets an upper limit; a
// wrong length is told alone, without the letters. Otherwise each letter short of a tile is named:
// aerxyz has a, r and e for crane, so c and n are missing. With and Most count repeats from
// opposite sides: eea needs at least two e's, and a single e under Most allows one at most, where
// geese has three.
TEST_P(TilesExplanation, SaysWhichTilesAreShortOrInTheWay) {
    const TilesCase& c = GetParam();
    query::TilesParse parse = query::LetterTiles::parse(c.rule, c.letters);
    // Stops the test before tiles that a failed parse need not hold are dereferenced below.
    ASSERT_TRUE(parse.ok()) << parse.error;
    Explainer explainer;
    explainer.add(tilesCriterion(*parse.tiles));
    EXPECT_EQ(explainer.explain(c.word).text(c.word), c.said);
}

using query::TileRule;
// clang-format off
const TilesCase kTilesCases[] = {
    {"AnagramFits", TileRule::Anagram, "nacre", "crane", "crane fits\n--anagram nacre: ok\n"},
    {"AnagramLength", TileRule::Anagram, "retains?", "crane",
     "crane does not fit\n--anagram retains?: needs 8 letters; crane has 5\n"},
    {"AnagramLetter", TileRule::Anagram, "nacrs", "crane",
     "crane does not fit\n--anagram nacrs: no tile for e\n"},
    {"BlankCovers", TileRule::Rack, "cra?e", "crane", "crane fits\n--rack cra?e: ok\n"},
    {"RackTooShort", TileRule::Rack, "abc", "cabs",
     "cabs does not fit\n--rack abc: at most 3 letters; cabs has 4\n"},
    {"RackLetters", TileRule::Rack, "aerxyz", "crane",
     "crane does not fit\n--rack aerxyz: no tile for c, n\n"},
    {"WithRepeated", TileRule::With, "eea", "crane",
     "crane does not fit\n--with eea: crane needs 2 e's, has 1\n"},
    {"Without", TileRule::Without, "slte", "crane",
     "crane does not fit\n--without slte: crane has e\n"},
    {"WithoutHolds", TileRule::Without, "xyz", "crane", "crane fits\n--without xyz: ok\n"},
    {"OnlyTheseLetters", TileRule::Only, "acnr", "crane",
     "crane does not fit\n--only acnr: crane has e\n"},
    {"MostOfALetter", TileRule::Most, "e", "geese",
     "geese does not fit\n--most e: geese needs at most 1 e, has 3\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Tiles, TilesExplanation, ::testing::ValuesIn(kTilesCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(CommonExplanation, GivesTheWordsLevelAgainstTheLimit) {
    // std::less<> lets find compare a string_view with the keys directly, without building a
    // std::string for each lookup.
    const std::map<std::string, int, std::less<>> levels{{"crane", 35}, {"cat", 10}};
    const auto levelOf = [&](std::string_view word) {
        const auto found = levels.find(word);
        // A word without an entry gets level 100, above the limit of 20, so qwzx fails by the same
        // comparison as crane with its 35.
        return found == levels.end() ? 100 : found->second;
    };
    Explainer explainer;
    // The limit stands here twice: the first 20 is the one the line shows, and the last lambda
    // makes the decision. Change both together, or the line will tell a limit other than the one
    // applied.
    explainer.add(commonCriterion(20, levelOf, [](int level) { return level <= 20; }));
    EXPECT_EQ(explainer.explain("crane").text("crane"),
              "crane does not fit\n--common 20: crane is level 35\n");
    // The same explainer answers for a second word, so nothing of the answer for crane may carry
    // over.
    EXPECT_EQ(explainer.explain("cat").text("cat"), "cat fits\n--common 20: ok\n");
    EXPECT_EQ(explainer.explain("qwzx").text("qwzx"),
              "qwzx does not fit\n--common 20: qwzx is level 100\n");
}

// One row of the source table; the word list itself is the same for each row and stands in the
// test.
struct SourceCase {
    const char* name;
    const char* word;
    // When false, the source has no WordNet lookup, and the line for an unlisted word ends after
    // "not in the word list".
    bool withWordNet;
    std::string said;
};

void PrintTo(const SourceCase& c, std::ostream* out) {
    *out << c.name;
}

class SourceExplanation : public ::testing::TestWithParam<SourceCase> {};

// Being in the list and being read by the search are asked separately. Both hold for crane; zebra
// is in the list but is not read, so it does not fit, and the line gives the reason. Only a word
// missing from the list altogether gets a remark about WordNet.
TEST_P(SourceExplanation, TellsAWordTheSearchNeverReads) {
    const SourceCase& c = GetParam();
    const std::vector<std::string> list{"apple", "crane", "zebra"};
    // The lambdas hold list and holds by reference, so both are declared before the explainer and
    // outlive its calls.
    const auto holds = [&](std::string_view word) {
        return std::find(list.begin(), list.end(), word) != list.end();
    };
    // Out of order, so the search reads only part of it: not zebra.
    WordSource source{"the word list",
                      holds,
                      [&](std::string_view word) { return holds(word) && word != "zebra"; },
                      {}};
    if (c.withWordNet)
        source.knownToWordNet = [](std::string_view word) { return word == "fjord"; };
    Explainer explainer;
    explainer.add(sourceCriterion(source));
    EXPECT_EQ(explainer.explain(c.word).text(c.word), c.said);
}

// clang-format off
const SourceCase kSourceCases[] = {
    {"Listed", "crane", true, "crane fits\nin the word list\n"},
    {"UnknownToBoth", "qwzx", true,
     "qwzx does not fit\nnot in the word list; WordNet does not know it either\n"},
    {"KnownToWordNet", "fjord", true, "fjord does not fit\nnot in the word list; WordNet knows it\n"},
    {"NoWordNet", "fjord", false, "fjord does not fit\nnot in the word list\n"},
    {"OutsideTheStretchRead", "zebra", false,
     "zebra does not fit\nin the word list, but outside the stretch of it the search reads "
     "(the list is out of order)\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Source, SourceExplanation, ::testing::ValuesIn(kSourceCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace lettrix::explain
