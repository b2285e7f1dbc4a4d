/*
 * Checks how the slot grid and the typed options turn into the criteria a search works from. The
 * path has three steps: lengthTextValue reads a number from the length text, prepareOptions
 * corrects the options against the grid, and compileCriteria sorts the slots into required,
 * excluded, locked and relative letters. The tests take the steps in that order, and the later
 * ones go through a helper that runs prepareOptions first. Most are tables of cases whose failure
 * message names the input.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "search/CriteriaCompiler.h"

namespace lettrix {
namespace {

// One slot as the window shows it: word position 1..12, its text and flags.
struct Slot {
    // Counted from 1, while the compiled grid is indexed from 0. Values outside 1 to 12 would
    // index past the grid.
    int position;
    std::string text;
    bool pos = false;
    bool rel = false;
    // Combines with pos: NOT alone bars the letter from the whole word, NOT with a position lock
    // bars it at that position only.
    bool negated = false;
};

// Builds the full grid from the few slots a case names; the others keep their default state. If a
// position is given twice, the later entry wins.
SlotEntries grid(const std::vector<Slot>& filled) {
    SlotEntries slots;
    for (const Slot& s : filled) {
        SlotEntry& slot = slots[s.position - 1];
        slot.letterText = s.text;
        slot.positionLockFlag = s.pos;
        slot.relativeLockFlag = s.rel;
        slot.notFlag = s.negated;
    }
    return slots;
}

// Runs prepareOptions on the same grid first, so the criteria reflect corrected options: a length
// text of "1" reaches compileCriteria as "2", and an end lock without a position lock arrives
// switched off.
CompiledCriteria compile(const std::vector<Slot>& filled, SearchOptions options = {}) {
    const SlotEntries slots = grid(filled);
    return compileCriteria(slots, prepareOptions(slots, options).options);
}

// Flattens the entries to pairs so that one comparison covers letter, count and order.
std::vector<std::pair<char, int>> required(const SearchCriteria& c) {
    std::vector<std::pair<char, int>> out;
    for (const RequiredLetter& r : c.requiredLetters)
        out.emplace_back(r.letter, r.count);
    return out;
}

// Serves both the locked and the excluded positions, and keeps their order, so the comparisons
// check that too.
std::vector<std::pair<char, int>> placed(const std::vector<LetterAtPosition>& entries) {
    std::vector<std::pair<char, int>> out;
    for (const LetterAtPosition& e : entries)
        out.emplace_back(e.letter, e.position);
    return out;
}

using Pairs = std::vector<std::pair<char, int>>;

// Spaces, tabs and newlines are skipped even between digits, so "1 2" is 12 and "- 3" is -3, but a
// carriage return ends the number before it starts. Exponents and hexadecimal are not read: "1e5"
// gives 1 and "0x10" gives 0. A second point also ends the number.
TEST(LengthTextValue, ReadsTheLeadingNumber) {
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"", 0},       {"5", 5},    {" 5", 5},      {"\t1\n2", 12}, {"1 2", 12},
        {"12abc", 12}, {"abc", 0},  {"-3", -3},     {"- 3", -3},    {"+4", 4},
        {"2.9", 2.9},  {".5", 0.5}, {"1.5.3", 1.5}, {"1e5", 1},     {"0x10", 0},
        {"3,5", 3},    {"\r5", 0},  {"--3", 0},     {"007", 7},     {"2.", 2},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(lengthTextValue(c.text), c.value) << c.text;
}

// A 1 with 400 zeros exceeds the largest double, about 1.8e308, and must give infinity with the
// right sign. At the other end, 1e-401 is too small to represent and becomes 0.
TEST(LengthTextValue, NumbersBeyondDoubleBecomeInfiniteNotUndefined) {
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(lengthTextValue(huge), INFINITY);
    EXPECT_EQ(lengthTextValue("-" + huge), -INFINITY);
    EXPECT_EQ(lengthTextValue("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_DOUBLE_EQ(lengthTextValue("99999999999999999999999"), 1e23);
}

// The empty text means no length and is left alone, whereas a single space reads as 0 and is
// replaced, so the test is on the text and not just its value. Text that passes is kept as typed:
// "2.5" and "12abc" are not normalised here.
TEST(PrepareOptions, LengthBelowTwoBecomesTwo) {
    const struct {
        std::string text;
        bool setTo2;
    } cases[] = {{"", false},
                 {"0", true},
                 {"1", true},
                 {"1.5", true},
                 {"-3", true},
                 {"abc", true},
                 {"2", false},
                 {"2.5", false},
                 {"12abc", false},
                 {" ", true},
                 {"1" + std::string(400, '0'), false},
                 {"-1" + std::string(400, '0'), true}};
    for (const auto& c : cases) {
        SearchOptions options;
        options.lengthText = c.text;
        const PreparedOptions prepared = prepareOptions(SlotEntries{}, options);
        EXPECT_EQ(prepared.lengthTextSetTo2, c.setTo2) << "'" << c.text << "'";
        EXPECT_EQ(prepared.options.lengthText, c.setTo2 ? "2" : c.text);
    }
}

// The end lock is cleared only when it was ticked and no slot has a position lock. A lock on a
// blank slot is enough here, because blank slots lose their flags only later, in compileCriteria.
TEST(PrepareOptions, LockToEndNeedsSomePositionLock) {
    const struct {
        const char* name;
        std::vector<Slot> slots;
        bool lockToEnd;
        bool cleared;
    } cases[] = {
        {"no lock", {{3, "E"}}, true, true},
        {"not ticked stays unticked", {{3, "E"}}, false, false},
        {"letter lock", {{12, "S", true}}, true, false},
        {"lock on a blank slot still counts", {{12, " ", true}}, true, false},
        {"NOT with lock counts", {{2, "A", true, false, true}}, true, false},
    };
    for (const auto& c : cases) {
        SearchOptions options;
        options.lockToEnd = c.lockToEnd;
        const PreparedOptions prepared = prepareOptions(grid(c.slots), options);
        EXPECT_EQ(prepared.lockToEndCleared, c.cleared) << c.name;
        EXPECT_EQ(prepared.options.lockToEnd, c.lockToEnd && !c.cleared) << c.name;
    }
}

// The fraction is dropped after the correction to 2, so "2.9" gives 2. An infinite length passes
// through unchanged, which is why the length is compared as a double.
TEST(CompileCriteria, LengthIsTheWholePartOfTheCorrectedText) {
    const struct {
        std::string text;
        double length;
    } cases[] = {{"", 0},   {"1", 2},      {"0", 2},
                 {"-3", 2}, {"abc", 2},    {"2.9", 2},
                 {" 5", 5}, {"12abc", 12}, {"1" + std::string(400, '0'), INFINITY}};
    for (const auto& c : cases) {
        SearchOptions options;
        options.lengthText = c.text;
        const SearchCriteria criteria = compile({}, options).criteria;
        EXPECT_EQ(criteria.specifiedLength, c.length) << c.text;
        // A missing length is told by this flag, which follows the empty text.
        EXPECT_EQ(criteria.noLength, c.text.empty()) << c.text;
    }
}

// The worked example: S/T/blank/R/E/S/A with a stray lock on an empty slot.
TEST(CompileCriteria, WorkedExample) {
    const CompiledCriteria compiled = compile({{1, "S", true},
                                               {2, "T", false, true},
                                               {3, " ", false, true},
                                               {4, "R", false, true},
                                               {5, "E", false, false, true},
                                               {6, "S"},
                                               {7, "A", true, false, true},
                                               {9, "", true}});
    const SearchCriteria& c = compiled.criteria;
    // Ordered by letter and not by slot. The two s come from the locked slot 1 and the plain slot
    // 6; the NOT slots add nothing.
    EXPECT_EQ(required(c), (Pairs{{'r', 1}, {'s', 2}, {'t', 1}}));
    EXPECT_EQ(placed(c.positionLocks), (Pairs{{'s', 1}}));
    EXPECT_EQ(c.excludedLetters, std::vector<char>{'e'});
    EXPECT_EQ(placed(c.excludedAtPosition), (Pairs{{'a', 7}}));
    EXPECT_EQ(c.relativeCount, 2);
    // Spans slots 2 to 4, from the first relative lock on a letter to the last. The blank slot 3
    // becomes a gap and is not counted in relativeCount.
    EXPECT_EQ(c.relativePattern, "t?r");
    EXPECT_EQ(c.patternLength, 3);
    // Counts the slots from the first position-locked letter to slot 12, here slot 1, so 13 - 1 =
    // 12. It is set even though the end lock is off.
    EXPECT_EQ(c.endSpan, 12);
    EXPECT_TRUE(c.noLength);

    // Write-backs: the blank slots lose their flags, letter slots keep theirs.
    EXPECT_FALSE(compiled.slots[2].relativeLockFlag);
    EXPECT_FALSE(compiled.slots[8].positionLockFlag);
    EXPECT_TRUE(compiled.slots[1].relativeLockFlag);
    EXPECT_TRUE(compiled.slots[6].positionLockFlag && compiled.slots[6].notFlag);
    // Index k is slot k + 1. The mark is set for every blank slot, including those such as slot 8
    // that had no flags to lose.
    for (int k = 0; k < kSlotCount; ++k)
        EXPECT_EQ(compiled.flagsCleared[k], k == 2 || k >= 7) << "slot " << k;
    EXPECT_EQ(compiled.slots[2].letterText, " ");
}

// With the end lock on, positions count from the first locked slot: slot 10 becomes 1, so slots
// 10, 11 and 12 give 1, 2 and 3, and the span is 13 - 10 = 3.
TEST(CompileCriteria, EndLockShiftsPositionsFromTheFirstLockedSlot) {
    SearchOptions options;
    options.lockToEnd = true;
    const SearchCriteria c =
        compile({{10, "I", true}, {11, "N", true}, {12, "G", true}}, options).criteria;
    EXPECT_EQ(c.endSpan, 3);
    EXPECT_TRUE(c.lockToEnd);
    EXPECT_EQ(placed(c.positionLocks), (Pairs{{'i', 1}, {'n', 2}, {'g', 3}}));
}

// The shift starts at slot 8 although it is a NOT slot, so slot 8 becomes 1 and slot 12 becomes 5.
TEST(CompileCriteria, EndLockShiftsExcludedPositionsToo) {
    SearchOptions options;
    options.lockToEnd = true;
    const SearchCriteria c =
        compile({{8, "E", true, false, true}, {12, "S", true}}, options).criteria;
    EXPECT_EQ(c.endSpan, 5);  // the NOT slot is the first position-locked one
    EXPECT_EQ(placed(c.excludedAtPosition), (Pairs{{'e', 1}}));
    EXPECT_EQ(placed(c.positionLocks), (Pairs{{'s', 5}}));
}

TEST(CompileCriteria, SlotEdgeCases) {
    const struct {
        const char* name;
        std::vector<Slot> slots;
        Pairs required;
        Pairs locks;
        std::string pattern;  // "" when no pattern is in force
        int relativeCount;
        int endSpan;
    } cases[] = {
        {"gaps between relative locks",
         {{2, "B", false, true}, {3, "C"}, {4, "D"}, {5, "E", false, true}},
         {{'b', 1}, {'c', 1}, {'d', 1}, {'e', 1}},
         {},
         "b??e",
         2,
         0},
        {"one relative lock is only a required letter",
         {{4, "K", false, true}, {6, "L"}},
         {{'k', 1}, {'l', 1}},
         {},
         "",
         1,
         0},
        {"trailing gaps are dropped",
         {{1, "A", false, true}, {2, "B", false, true}, {5, "C"}},
         {{'a', 1}, {'b', 1}, {'c', 1}},
         {},
         "ab",
         2,
         0},
        {"same letter three times", {{1, "O"}, {5, "O"}, {9, "O"}}, {{'o', 3}}, {}, "", 0, 0},
        {"locked letter also plain", {{2, "N", true}, {7, "N"}}, {{'n', 2}}, {{'n', 2}}, "", 0, 11},
        {"lock only on a blank slot", {{4, " ", true}, {6, "X"}}, {{'x', 1}}, {}, "", 0, 0},
        {"lower case and longer texts use the first letter",
         {{1, "q", true}, {2, "Uvw"}},
         {{'q', 1}, {'u', 1}},
         {{'q', 1}},
         "",
         0,
         12},
        {"non-letters are blank slots",
         {{1, "1", true}, {2, "?", false, true}, {3, "\xc3\xa9", true}},
         {},
         {},
         "",
         0,
         0},
        {"a blank slot inside the pattern is a gap",
         {{3, "A", false, true}, {4, "", false, true}, {5, "T", false, true}},
         {{'a', 1}, {'t', 1}},
         {},
         "a?t",
         2,
         0},
    };
    for (const auto& c : cases) {
        const SearchCriteria criteria = compile(c.slots).criteria;
        EXPECT_EQ(required(criteria), c.required) << c.name;
        EXPECT_EQ(placed(criteria.positionLocks), c.locks) << c.name;
        EXPECT_EQ(criteria.relativeCount, c.relativeCount) << c.name;
        // The pattern is in force only from two relative locks on, so with fewer its content is
        // not checked.
        if (c.relativeCount > 1) {
            EXPECT_EQ(criteria.relativePattern, c.pattern) << c.name;
            EXPECT_EQ(criteria.patternLength, static_cast<int>(c.pattern.size())) << c.name;
        }
        EXPECT_EQ(criteria.endSpan, c.endSpan) << c.name;
    }
}

// Excluded letters are listed once per slot, so two Z slots give two entries, unlike required
// letters, which are merged into a count. The locked NOT on Y bars it only at position 5 and still
// sets the span, 13 - 5 = 8.
TEST(CompileCriteria, NotSlots) {
    const SearchCriteria c = compile({{1, "Z", false, false, true},
                                      {3, "Z", false, false, true},
                                      {5, "Y", true, false, true}})
                                 .criteria;
    EXPECT_EQ(c.excludedLetters, (std::vector<char>{'z', 'z'}));
    EXPECT_EQ(placed(c.excludedAtPosition), (Pairs{{'y', 5}}));
    EXPECT_TRUE(c.requiredLetters.empty());
    EXPECT_TRUE(c.positionLocks.empty());
    EXPECT_EQ(c.endSpan, 8);
}

// A slot holding just a space must add no condition, so with no length given nothing restricts the
// words.
TEST(CompileCriteria, EmptyGridMatchesEverything) {
    const SearchCriteria c = compile({{1, " "}}).criteria;
    EXPECT_TRUE(c.requiredLetters.empty() && c.positionLocks.empty() && c.excludedLetters.empty() &&
                c.excludedAtPosition.empty());
    EXPECT_EQ(c.relativeCount, 0);
    EXPECT_TRUE(c.noLength);
}

}  // namespace
}  // namespace lettrix
