/*
 * Feeds hand-made search criteria to WordMatcher and checks, word by word, which words it takes
 * and which it turns down. Small builders fill one part of a SearchCriteria and leave the others
 * at their defaults, so a table row can test one rule alone. expectCases builds one matcher from
 * each row and runs both of its word lists through it. The last test starts further back, with
 * slots and options, and lets compileCriteria make the criteria, so it covers the two steps
 * together.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "search/CriteriaCompiler.h"
#include "search/WordMatcher.h"

namespace lettrix {
namespace {

// A length of 0 turns the test off through noLength, so this helper cannot ask for words of
// exactly no letters. With neither flag set the length must match exactly.
SearchCriteria withLength(double length, bool shorter = false, bool longer = false) {
    SearchCriteria c;
    c.specifiedLength = length;
    c.noLength = length == 0;
    c.includeShorter = shorter;
    c.includeLonger = longer;
    return c;
}

// The count is a minimum: required('e', 2) takes eerie with its three e's as well as tree.
SearchCriteria required(char letter, int count) {
    SearchCriteria c;
    c.requiredLetters = {{letter, count}};
    return c;
}

// relativeCount is not worked out from the text: a?e holds two letters, which is the default. With
// a count of 1 the matcher skips the pattern and takes even axxe. patternLength counts the
// question mark too, so it is 3 for a?e.
SearchCriteria pattern(const std::string& text, int relativeCount = 2) {
    SearchCriteria c;
    c.relativePattern = text;
    c.patternLength = static_cast<int>(text.size());
    c.relativeCount = relativeCount;
    return c;
}

// Positions count from 1, so 't' at 1 asks for a word that begins with t.
SearchCriteria lock(char letter, int position) {
    SearchCriteria c;
    c.positionLocks = {{letter, position}};
    return c;
}

SearchCriteria excludedAt(char letter, int position) {
    SearchCriteria c;
    c.excludedAtPosition = {{letter, position}};
    return c;
}

SearchCriteria excluded(std::vector<char> letters) {
    SearchCriteria c;
    c.excludedLetters = std::move(letters);
    return c;
}

// a third from the end and s last: slots 9 and 11 locked, shifted to 1 and 3.
SearchCriteria endLockedAS() {
    // endSpan runs from the first to the last locked slot, both included: 11 - 9 + 1 = 3. Position
    // p falls on letter length - 3 + p, so in bass the a is wanted at letter 2 and the s at letter
    // 4.
    SearchCriteria c;
    c.lockToEnd = true;
    c.endSpan = 3;
    c.positionLocks = {{'a', 1}, {'s', 3}};
    return c;
}

struct Case {
    const char* name;
    SearchCriteria criteria;
    std::vector<std::string> pass;
    std::vector<std::string> fail;
};

// EXPECT lets the loops run on after a failure, so one run reports each word that goes wrong, with
// its row's name. An empty list checks nothing on its side.
void expectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const WordMatcher matcher(c.criteria);
        for (const std::string& word : c.pass)
            EXPECT_TRUE(matcher.matches(word)) << c.name << ": '" << word << "' should pass";
        for (const std::string& word : c.fail)
            EXPECT_FALSE(matcher.matches(word)) << c.name << ": '" << word << "' should fail";
    }
}

TEST(WordMatcher, LengthFilter) {
    // Far outside the range of int, where a cast from double would be undefined. No word is that
    // long, so the exact test fails them all and "or shorter" passes them all; a negative length
    // gives the mirror image.
    const double huge = 1e300;
    expectCases({
        {"no length", withLength(0), {"", "a", "abcde", "abcdefghijklmnop"}, {}},
        {"exactly 5", withLength(5), {"abcde"}, {"", "abcd", "abcdef"}},
        {"5 or fewer", withLength(5, true), {"", "abcd", "abcde"}, {"abcdef"}},
        {"5 or more", withLength(5, false, true), {"abcde", "abcdef"}, {"", "abcd"}},
        {"every length", withLength(5, true, true), {"", "abcd", "abcde", "abcdef"}, {}},
        {"beyond every integer", withLength(huge), {}, {"", "abc"}},
        {"beyond every integer or shorter", withLength(huge, true), {"", "abc"}, {}},
        {"beyond double", withLength(INFINITY), {}, {"", "abc"}},
        {"beyond double or longer", withLength(INFINITY, false, true), {}, {"abc"}},
        {"beyond double or shorter", withLength(INFINITY, true), {"", "abc"}, {}},
        {"negative", withLength(-3), {}, {"", "abc"}},
        {"negative or shorter", withLength(-3, true), {}, {"", "abc"}},
        {"negative or longer", withLength(-3, false, true), {"", "abc"}, {}},
    });
}

// The same missing letter gives opposite answers: abcdef has no 7th letter, so a lock there fails
// and an exclusion there holds.
TEST(WordMatcher, PositionsBeyondTheEndAreEmpty) {
    expectCases({
        {"lock at 7", lock('g', 7), {"abcdefg", "abcdefgh"}, {"abcdef", "g", ""}},
        {"excluded at 7", excludedAt('g', 7), {"abcdef", "", "abcdefh"}, {"abcdefg"}},
    });
}

TEST(WordMatcher, RequiredLettersWithCounts) {
    expectCases({
        {"e twice", required('e', 2), {"tree", "eerie", "ee", "TREE"}, {"ten", "e", ""}},
        {"e three times", required('e', 3), {"eerie", "eee"}, {"tree"}},
    });
}

// The pattern may start at any letter, and a failed start must not end the search: aaae fails at
// letter 1 and matches at letter 2.
TEST(WordMatcher, RelativePattern) {
    expectCases({
        {"a?e",
         pattern("a?e"),
         {"place", "ape", "aye", "cake", "aaae", "APE", "plAcE"},
         {"ae", "axxe", "", "a?", "eaa"}},
        {"one relative letter tests no pattern", pattern("a?e", 1), {"axxe", "ae", ""}, {}},
        {"question mark in a word is no wildcard", pattern("a?e"), {"a?e"}, {"a?"}},
        {"adjacent letters", pattern("ng"), {"sing", "ngo"}, {"gn", "n g"}},
    });
}

TEST(WordMatcher, EndLock) {
    expectCases({
        {"a?s at the end", endLockedAS(), {"bass", "mass", "ass", "BASS"}, {"gas", "as", ""}},
    });
}

TEST(WordMatcher, ExcludedLetters) {
    expectCases({
        {"z", excluded({'z'}), {"", "ab"}, {"zoo", "azz", "Zoo"}},
        {"z twice behaves like once", excluded({'z', 'z'}), {"ab"}, {"zoo"}},
    });
}

// A list may spell a word with capitals; its letters match whatever their
// case, in every test. Only A..Z fold: a digit or an accented letter is
// never the plain letter.
TEST(WordMatcher, CapitalsMatchTheirLetter) {
    // With a span of 1 the lock falls on the last letter, so Sag fails although it has an s.
    SearchCriteria lockedToEnd = lock('s', 1);
    lockedToEnd.lockToEnd = true;
    lockedToEnd.endSpan = 1;
    // The literal "e\xc9" is split from the "e" after it because a hex escape takes in every hex
    // digit that follows, and e is one.
    expectCases({
        {"lock t at 1", lock('t', 1), {"tree", "Tree", "TREE"}, {"eTre", "\xd4ree"}},
        {"lock s last", lockedToEnd, {"gas", "GAS"}, {"Sag"}},
        {"required t", required('t', 1), {"tree", "tReE", "Tree", "TREE"}, {"ree"}},
        {"required e three times",
         required('e', 3),
         {"EeriE", "eeE"},
         {"TREE",
          "e\xc9"
          "e"}},
        {"excluded t", excluded({'t'}), {"ree", "\xd4ree"}, {"tree", "TREE", "Tree", "reT"}},
        {"excluded t at 1", excludedAt('t', 1), {"eTree"}, {"tree", "Tree"}},
        {"pattern a?e begins at a capital", pattern("a?e"), {"Ape", "plACE"}, {"Axxe"}},
        {"capital criteria letters fold too", required('T', 1), {"tree", "TREE"}, {"ree"}},
    });
}

// Tests that demand a letter fail on the empty word, and tests that forbid one hold.
TEST(WordMatcher, TheEmptyWord) {
    SearchCriteria both = excluded({'a'});
    both.excludedAtPosition = {{'a', 1}};
    expectCases({
        {"no length", withLength(0), {""}, {}},
        {"shorter", withLength(4, true), {""}, {}},
        {"exact length", withLength(4), {}, {""}},
        {"lock", lock('a', 1), {}, {""}},
        {"required", required('a', 1), {}, {""}},
        {"pattern", pattern("ab"), {}, {""}},
        {"both excluded tests", both, {""}, {}},
    });
}

// From the window's grid through the compile to the answers.
TEST(WordMatcher, CompiledGrids) {
    // Keys count from 0, so 9 to 11 are places 10 to 12. Without the end lock the word needs nine
    // letters before ing, as abcdefghiing has.
    SlotEntries ing;
    // The first pair is spelled out to give the list its element type; the bare braces after it
    // take that type.
    for (const auto& [k, letter] : {std::pair{9, "I"}, {10, "N"}, {11, "G"}}) {
        ing[k].letterText = letter;
        ing[k].positionLockFlag = true;
    }
    SearchOptions toEnd;
    toEnd.lockToEnd = true;

    // The flags in each row are NOT, position lock and relative lock, in that order. Together the
    // slots ask for s first, two s's in all, t?r in a row, no e anywhere and no a at place 7. Thus
    // star fails only for its single s, and starsta only for its 7th letter.
    SlotEntries example;
    example[0] = {"S", false, true, false};
    example[1] = {"T", false, false, true};
    example[2] = {" ", false, false, true};
    example[3] = {"R", false, false, true};
    example[4] = {"E", true, false, false};
    example[5] = {"S", false, false, false};
    example[6] = {"A", true, true, false};

    expectCases({
        {"ends in ing",
         compileCriteria(ing, toEnd).criteria,
         {"ing", "sing", "singing", "string", "SING"},
         {"in", "ingot", "singe"}},
        {"ing from position 10",
         compileCriteria(ing, {}).criteria,
         {"abcdefghiing", "abcdefghiings"},
         {"singing", "string"}},
        {"worked example",
         compileCriteria(example, {}).criteria,
         {"stars", "starts", "sitars", "startus", "stirs"},
         {"strass", "stress", "sutras", "tsars", "starsta", "star"}},
    });
}

}  // namespace
}  // namespace lettrix
