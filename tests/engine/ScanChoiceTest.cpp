/*
 * Checks how a search picks the words it has to read, and that reading them loses no match. One
 * group of tests hands slot entries, options and a letter index to chooseScan and compares the
 * range it returns: the previous set, one letter's stretch or the whole list. Others run the full
 * path, from compileCriteria through chooseScan to findWords with a WordMatcher, and compare the
 * words found. The last calls findWords with hand-made ranges. Ranges count from 1 and include
 * both ends, and the word lists are in byte order, as the stretches need.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "search/CriteriaCompiler.h"
#include "search/RunScan.h"
#include "search/ScanChoice.h"
#include "wordlist/WordListLoader.h"

namespace lettrix {
namespace {

// 1 ant, 2 apt, 3 bat, 4 bee, 5 cat, 6 qua, 7 quiz, 8 rat, 9 zoo.
const char* const kList = "ant\r\napt\r\nbat\r\nbee\r\ncat\r\nqua\r\nquiz\r\nrat\r\nzoo\r\n";

// The defaults describe a plain position lock on slot 0, the one setup here that can narrow the
// scan to a letter's stretch.
struct ScanCase {
    const char* name;
    std::string text;  // slot 0
    bool pos = true;
    bool negated = false;
    bool lockToEnd = false;
    bool withinSet = false;
    ScanRange expected;
};

// ax, bx, ..., qx, qy, rx, ..., zx: every letter, q twice (positions 17, 18).
std::string everyLetter() {
    std::string list;
    for (char c = 'a'; c <= 'z'; ++c)
        list += std::string(1, c) + (c == 'q' ? "x\nqy\n" : "x\n");
    return list;
}

TEST(ChooseScan, PicksTheSetTheLetterOrTheWholeList) {
    const WordList words = parseWordList(everyLetter()).words;
    ASSERT_EQ(words.count(), 27);
    const LetterIndex index(words);
    const ScanRange whole{ScanSource::WordList, 1, 27};
    // A stretch ends at the next letter's first word, one more than it needs: q gives 17 to 19,
    // where 19 is rx, left for the matcher to turn down. z has no next letter, so the word count,
    // 27, ends it.
    const ScanCase cases[] = {
        {"q stretch up to the first r word",
         "Q",
         true,
         false,
         false,
         false,
         {ScanSource::WordList, 17, 19}},
        {"a stretch", "A", true, false, false, false, {ScanSource::WordList, 1, 2}},
        {"lower-case text", "b", true, false, false, false, {ScanSource::WordList, 2, 3}},
        {"z runs to the word count",
         "Z",
         true,
         false,
         false,
         false,
         {ScanSource::WordList, 27, 27}},
        {"NOT on slot 0", "Q", true, true, false, false, whole},
        {"lock to end", "Q", true, false, true, false, whole},
        {"no lock on slot 0", "Q", false, false, false, false, whole},
        {"blank slot 0", " ", true, false, false, false, whole},
        {"within the set", "Q", true, false, false, true, {ScanSource::PreviousSet, 1, 42}},
    };
    for (const ScanCase& c : cases) {
        SlotEntries slots;
        // The entry takes negated before pos, the reverse of ScanCase's order. Both are bool, so a
        // swap would still compile and test another case.
        slots[0] = {c.text, c.negated, c.pos, false};
        SearchOptions options;
        options.lockToEnd = c.lockToEnd;
        options.searchWithinSet = c.withinSet;
        // 42 stands for the size of the previous set and may show up only as the last position of
        // the within-set case.
        EXPECT_EQ(chooseScan(slots, options, index, words.count(), 42), c.expected) << c.name;
    }
}

TEST(ChooseScan, PositionLockOnAnotherSlotScansTheWholeList) {
    const WordList words = parseWordList(kList).words;
    SlotEntries slots;
    // U is locked to the second letter, as in qua and quiz, while the index knows only where first
    // letters begin, so nothing can be narrowed.
    slots[1] = {"U", false, true, false};
    EXPECT_EQ(chooseScan(slots, {}, LetterIndex(words), 9, 0),
              (ScanRange{ScanSource::WordList, 1, 9}));
}

// The index stops at the first letter that begins no word (here d), leaving
// 0 in every later entry. Scanning by those zeros would lose words.
TEST(ChooseScan, LettersPastAGapInTheIndexStillFindTheirWords) {
    const WordList words = parseWordList(kList).words;
    const LetterIndex index(words);
    // Entry 1 is a, so 4 is d. If some word began with d there would be no gap, and the cases
    // below would prove nothing.
    ASSERT_EQ(index[4], 0);
    const struct {
        const char* letter;
        std::vector<std::string> found;
    } cases[] = {{"C", {"cat"}}, {"Q", {"qua", "quiz"}}, {"Z", {"zoo"}}, {"D", {}}};
    for (const auto& c : cases) {
        SlotEntries slots;
        slots[0] = {c.letter, false, true, false};
        const SearchOptions options;
        const CompiledCriteria compiled = compileCriteria(slots, options);
        // The range itself is not compared, only the words it yields: Q must give the words at 6
        // and 7 although its own entry is 0.
        const ScanRange range = chooseScan(compiled.slots, options, index, words.count(), 0);
        const std::vector<std::string_view> found =
            findWords(range, words, {}, WordMatcher(compiled.criteria));
        EXPECT_EQ(std::vector<std::string>(found.begin(), found.end()), c.found) << c.letter;
    }
}

// Letters match whatever their case, and byte order puts every capital
// before the lower-case words: a letter whose capital begins some word has
// words outside its stretch, so the whole list is scanned for it. Other
// letters keep their stretch.
TEST(ChooseScan, ALetterWhoseCapitalBeginsAWordScansTheWholeList) {
    // Apple is 1, apple 3 and bee 4, so a stretch of 3 to 4 for a would miss Apple. No word begins
    // with C, so c keeps 5 to 6.
    const WordList words = parseWordList("Apple\nBee\napple\nbee\ncat\ncow\n").words;
    const LetterIndex index(words);
    const struct {
        const char* letter;
        ScanRange range;
        std::vector<std::string> found;
    } cases[] = {
        {"a", {ScanSource::WordList, 1, 6}, {"Apple", "apple"}},
        {"B", {ScanSource::WordList, 1, 6}, {"Bee", "bee"}},
        {"c", {ScanSource::WordList, 5, 6}, {"cat", "cow"}},
    };
    for (const auto& c : cases) {
        SlotEntries slots;
        slots[0] = {c.letter, false, true, false};
        const SearchOptions options;
        const CompiledCriteria compiled = compileCriteria(slots, options);
        const ScanRange range = chooseScan(compiled.slots, options, index, words.count(), 0);
        // A whole-list scan for c would find the same words, so only the range shows that the
        // stretch was used.
        EXPECT_EQ(range, c.range) << c.letter;
        const std::vector<std::string_view> found =
            findWords(range, words, {}, WordMatcher(compiled.criteria));
        EXPECT_EQ(std::vector<std::string>(found.begin(), found.end()), c.found) << c.letter;
    }
}

TEST(FindWords, KeepsScanOrderAndStaysInsideTheSource) {
    const WordList words = parseWordList(kList).words;
    SearchCriteria anyT;
    // The 1 is a minimum, not an exact count: tot, with two, matches too.
    anyT.requiredLetters = {{'t', 1}};
    const WordMatcher matcher(anyT);
    // Out of byte order on purpose of the check: sorted results would put at before tot and fail.
    const std::vector<std::string> set = {"tot", "ox", "at", "ta"};
    const auto strings = [](const std::vector<std::string_view>& views) {
        return std::vector<std::string>(views.begin(), views.end());
    };
    using Words = std::vector<std::string>;
    // Bounds outside the source are cut to it, here to 1 to 9; the previous set below is cut from
    // 0 to 99 down to 1 to 4.
    EXPECT_EQ(strings(findWords({ScanSource::WordList, -5, 500}, words, set, matcher)),
              (Words{"ant", "apt", "bat", "cat", "rat"}));
    EXPECT_EQ(strings(findWords({ScanSource::WordList, 3, 2}, words, set, matcher)), Words{});
    EXPECT_EQ(strings(findWords({ScanSource::PreviousSet, 1, 3}, words, set, matcher)),
              (Words{"tot", "at"}));
    EXPECT_EQ(strings(findWords({ScanSource::PreviousSet, 0, 99}, words, set, matcher)),
              (Words{"tot", "at", "ta"}));
    // A last position of 0 is what an empty previous set gives, and it must read no word even
    // though the vector holds four.
    EXPECT_EQ(strings(findWords({ScanSource::PreviousSet, 1, 0}, words, set, matcher)), Words{});
}

}  // namespace
}  // namespace lettrix
