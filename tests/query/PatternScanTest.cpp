// A pattern scan that looks for the pattern's required run first, against
// the scan that asks the matcher of every word, and the vector searches for
// that run against the plain one: on tables, and on random lists, patterns
// and texts, with runs that end at a register's edge and words that end at
// a block's.
#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "query/CompiledQuery.h"
#include "query/Pattern.h"
#include "search/RunFinder.h"
#include "search/WordScan.h"
#include "tests/support/TestFiles.h"
#include "wordlist/WordBlockReader.h"

namespace lettrix::query {
namespace {

using Path = RunFinder::Path;

std::vector<Path> paths() {
    std::vector<Path> all = {Path::Scalar, Path::Sse2};
    if (RunFinder::bestPath() == Path::Avx2) all.push_back(Path::Avx2);
    return all;
}

// The plain reading: the run's letters against the text's, case folded; a
// ? takes any byte but a line end.
std::size_t plainFind(std::string_view text, std::size_t from, std::string_view run) {
    for (std::size_t i = from; i + run.size() <= text.size(); ++i) {
        bool same = true;
        for (std::size_t k = 0; k < run.size(); ++k)
            same &= run[k] == '?' ? text[i + k] != '\n' && text[i + k] != '\r'
                                  : std::tolower(static_cast<unsigned char>(text[i + k])) == run[k];
        if (same) return i;
    }
    return std::string_view::npos;
}

TEST(PatternScan, RequiredRunIsTheLongestLetterRunEveryMatchHolds) {
    const struct {
        const char* pattern;
        const char* run;
    } cases[] = {
        {"*tion*", "tion"},  {"*ology", "ology"}, {"un*able", "able"}, {"*qu*", "qu"},
        {"*ness", "ness"},   {"?r?s??e", "r"},    {"*", ""},           {"??", ""},
        {"[ab]cd*", "cd"},   {"Ab*", "ab"},       {"*a?b*", "a"},      {"1ab1*", "ab"},
        {"*[t]ion", "tion"}, {"*@@*", ""},        {"x*yz*w", "yz"},
    };
    for (const auto& c : cases) {
        const PatternCompile compile = Pattern::compile(c.pattern);
        ASSERT_TRUE(compile.ok()) << c.pattern;
        EXPECT_EQ(compile.pattern->requiredRun(), c.run) << c.pattern;
    }
    // The longest of several, a pattern's head included: a plain list's
    // run is sought faster than its first byte turns words away.
    const auto runOf = [](std::vector<const char*> texts) {
        std::vector<Pattern> patterns;
        for (const char* text : texts)
            patterns.push_back(*Pattern::compile(text).pattern);
        return requiredRunOf(patterns);
    };
    EXPECT_EQ(runOf({"*qu*", "*able"}), "able");
    EXPECT_EQ(runOf({"*qu*", "?able*"}), "able");
    EXPECT_EQ(runOf({"*qu*", "un*able"}), "able");
    EXPECT_EQ(runOf({"Und*ab"}), "und");
    EXPECT_EQ(runOf({}), "");
}

// The letters a pattern fixes at a place from the word's start: before its
// first star, or anywhere without one; a set of up to four letters fixes
// them all, a larger set, one with another byte, or a variable none.
TEST(PatternScan, AnchoredLettersAreTheHeadsLettersAndSmallSets) {
    using Anchors = std::vector<AnchoredLetter>;
    const struct {
        const char* pattern;
        Anchors anchors;
    } cases[] = {
        {"?r?s??e", {{1, 'r'}, {3, 's'}, {6, 'e'}}},
        {"un*able", {{0, 'u'}, {1, 'n'}}},
        {"*ing", {}},
        {"[ab]c1*d", {{0, 'a', {'b'}}, {1, 'c'}}},
        {"[dcb]@#@*", {{0, 'b', {'c', 'd'}}}},
        {"[a-d]?[a-e]", {{0, 'a', {'b', 'c', 'd'}}}},
        {"[^s]x", {{1, 'x'}}},
        {"[a']x", {{1, 'x'}}},
        {"Q?", {{0, 'q'}}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pattern::compile(c.pattern).pattern->anchoredLetters(), c.anchors) << c.pattern;
    // The rarest letter is the one sought.
    EXPECT_EQ(rarestAnchor({{1, 'r'}, {3, 's'}, {6, 'e'}}), (AnchoredLetter{1, 'r'}));
    EXPECT_EQ(rarestAnchor({{0, 'e'}, {2, 'q'}}), (AnchoredLetter{2, 'q'}));
    // A set counts as all its letters together.
    EXPECT_EQ(rarestAnchor({{0, 'b', {'c', 'd'}}, {1, 'e'}}), (AnchoredLetter{0, 'b', {'c', 'd'}}));
    EXPECT_EQ(rarestAnchor({{0, 'e', {'s'}}, {1, 'a'}}), (AnchoredLetter{1, 'a'}));
    EXPECT_FALSE(rarestAnchor({}));
}

// What a query's scan seeks first: the longest run its patterns or its grid
// spell (neighbouring position locks, from the start or locked to the end,
// and the letters of the relative locks), and its rarest letter at a place.
// A run that ends every word is sought at line ends only: a pattern's last
// letters after its last star (or of a whole pattern without one), or
// position locks that reach the last slot under --end; one as long as the
// longest run is preferred to it.
TEST(PatternScan, AQueryPlansItsRunAndItsLetterAtAPlace) {
    struct Lock {
        int slot;  // from 1
        char letter;
        bool position;
    };
    const struct {
        std::vector<Lock> locks;
        bool toEnd;
        const char* pattern;  // or nullptr
        const char* run;
        AnchoredLetter anchor;
        bool endsWord = false;
    } cases[] = {
        {{{3, 'a', true}}, false, nullptr, "a", {2, 'a'}},
        {{{10, 'i', true}, {11, 'n', true}, {12, 'g', true}}, true, nullptr, "ing", {}, true},
        {{{9, 'i', true}, {10, 'n', true}, {11, 'g', true}}, true, nullptr, "ing", {}},
        {{{10, 'i', true}, {11, 'n', true}, {12, 'g', true}}, false, nullptr, "ing", {11, 'g'}},
        {{{1, 'x', true}, {2, 'y', true}, {3, 'z', true}, {11, 'e', true}, {12, 'd', true}},
         true,
         nullptr,
         "xyz",
         {}},
        {{}, false, "*ing", "ing", {}, true},
        {{}, false, "un*able", "able", {0, 'u'}, true},
        {{}, false, "*ab*cd", "cd", {}, true},
        {{}, false, "*abc*d", "abc", {}},
        {{}, false, "*in?", "in", {}},
        {{}, false, "c?ble", "ble", {2, 'b'}, true},
        {{}, false, "*e", "e", {}},
        {{{2, 'r', true}, {3, 's', true}, {5, 'q', true}}, false, nullptr, "rs", {4, 'q'}},
        {{{2, 't', false}, {3, 'r', false}}, false, nullptr, "tr", {}},
        {{{2, 't', false}, {4, 'r', false}}, false, nullptr, "t?r", {}},
        {{{2, 'a', true}, {3, 'b', true}, {4, 'c', true}, {6, 't', false}, {8, 'r', false}},
         false,
         nullptr,
         "abc",
         {2, 'b'}},
        {{{2, 'a', true}}, false, "*tion*", "tion", {1, 'a'}},
        {{{2, 'x', true}, {3, 'y', true}}, false, "?r?s??e", "xy", {1, 'x'}},
        {{}, false, "?r?s??e", "r", {1, 'r'}},
    };
    for (const auto& c : cases) {
        SlotEntries slots;
        for (const Lock& lock : c.locks) {
            SlotEntry& slot = slots[static_cast<std::size_t>(lock.slot - 1)];
            slot.letterText = std::string(1, lock.letter);
            (lock.position ? slot.positionLockFlag : slot.relativeLockFlag) = true;
        }
        SearchOptions options;
        options.lockToEnd = c.toEnd;
        CompiledQuery query;
        query.setGrid(slots, options);
        if (c.pattern != nullptr) query.add(*Pattern::compile(c.pattern).pattern);
        const ScanPlan plan = query.scanPlan();
        const std::string what = c.pattern != nullptr ? c.pattern : c.run;
        EXPECT_EQ(plan.requiredRun, c.run) << what;
        EXPECT_EQ(plan.anchor, c.anchor) << what;
        EXPECT_EQ(plan.runEndsWord, c.endsWord) << what;
    }
}

// The lengths a query's scan asks: those its grid and its patterns allow.
TEST(PatternScan, AQueryPlansTheLengthsItsGridAndPatternsAllow) {
    const struct {
        const char* length;
        bool shorter;
        bool longer;
        const char* pattern;  // or nullptr
        WordLengths lengths;
    } cases[] = {
        {"7", false, false, nullptr, {7, 7}},
        {"5", true, false, "*ing", {3, 5}},
        {"4", false, true, nullptr, {4, WordLengths{}.longest}},
        {"", false, false, "?r?s??e", {7, 7}},
        {"", false, false, "*", {0, WordLengths{}.longest}},
    };
    for (const auto& c : cases) {
        SearchOptions options;
        options.lengthText = c.length;
        options.includeShorter = c.shorter;
        options.includeLonger = c.longer;
        CompiledQuery query;
        query.setGrid({}, options);
        if (c.pattern != nullptr) query.add(*Pattern::compile(c.pattern).pattern);
        const WordLengths lengths = query.scanPlan().lengths;
        EXPECT_EQ(lengths.shortest, c.lengths.shortest)
            << c.length << " " << (c.pattern ? c.pattern : "");
        EXPECT_EQ(lengths.longest, c.lengths.longest)
            << c.length << " " << (c.pattern ? c.pattern : "");
    }
}

TEST(PatternScan, VectorSearchesAgreeWithThePlainOne) {
    std::mt19937 random(28);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const std::string bytes = "abcABC\n\r,' -z\xe9";
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // Lengths around the registers' and their multiples.
        const int length = round % 3 == 0 ? 32 * pick(0, 4) + pick(-2, 2) : pick(0, 200);
        for (int i = 0; i < std::max(length, 0); ++i)
            text += bytes[static_cast<std::size_t>(pick(0, static_cast<int>(bytes.size()) - 1))];
        std::string run;
        for (int i = pick(2, 5); i > 0; --i)
            run += static_cast<char>('a' + pick(0, 2));
        // Now and then gaps between its first and last letters, as a grid's
        // relative locks have.
        for (std::size_t k = 1; k + 1 < run.size(); ++k)
            if (round % 3 == 2 && pick(0, 1) == 0) run[k] = '?';
        // Now and then the run closes the text exactly.
        if (round % 4 == 1 && text.size() >= run.size())
            text.replace(text.size() - run.size(), run.size(), run);
        const std::size_t from = text.empty() ? 0 : static_cast<std::size_t>(pick(0, length));
        const std::size_t expected = plainFind(text, from, run);
        for (const Path path : paths())
            EXPECT_EQ(RunFinder(run, path).find(text, from), expected)
                << "path " << static_cast<int>(path) << " run " << run << " text [" << text
                << "] from " << from;
    }
}

struct Scanned {
    std::vector<std::string> words;
    StreamedScan scan;
    bool operator==(const Scanned& other) const {
        return words == other.words && scan.ignoredWords == other.scan.ignoredWords &&
               scan.inOrder == other.scan.inOrder;
    }
};

Scanned scanText(const std::string& text, const Pattern& pattern, std::string_view required) {
    Scanned out;
    out.scan = scanWordText(
        text, 0, [&](std::string_view word) { return pattern.matches(word); },
        [&](std::string_view word) { out.words.emplace_back(word); }, required);
    return out;
}

Scanned scanBlocks(const std::filesystem::path& file, std::size_t blockBytes,
                   const Pattern& pattern, std::string_view required) {
    Scanned out;
    WordBlocksOpen open = openWordBlocks(file, blockBytes);
    EXPECT_TRUE(open.ok()) << open.error;
    EXPECT_TRUE(scanWordBlocks(
        open.file, 0, [&](std::string_view word) { return pattern.matches(word); },
        [&](std::string_view word) { out.words.emplace_back(word); }, out.scan, required));
    return out;
}

// Random lists (capitals, CR LF and LF, commas, quotes, blanks, out of
// order) and patterns with letter runs: the words found with the run sought
// first are the words found without it.
TEST(PatternScan, SeekingTheRequiredRunFindsWhatTheFullScanFinds) {
    lettrix::testing::TempDir dir;
    std::mt19937 random(2028);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const char* pieces[] = {"a", "b", "ab", "ba", "A", "B", "c", "'"};
    const char* separators[] = {"\n", "\n", "\n", "\r\n", ",", " \n", "\n\n"};
    const char* patternPieces[] = {"*", "ab", "ba", "a", "b", "?", "ab*", "Ba", "[ab]", "c"};
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int w = pick(0, 60); w > 0; --w) {
            if (pick(0, 15) == 0) text += '"';
            for (int k = pick(1, 4); k > 0; --k)
                text += pieces[pick(0, 7)];
            text += separators[pick(0, 6)];
        }
        std::string patternText;
        for (int k = pick(1, 4); k > 0; --k)
            patternText += patternPieces[pick(0, 9)];
        const PatternCompile compile = Pattern::compile(patternText);
        if (!compile.ok()) continue;
        const std::string required = compile.pattern->requiredRun();
        const Scanned full = scanText(text, *compile.pattern, {});
        EXPECT_EQ(scanText(text, *compile.pattern, required), full)
            << "pattern " << patternText << " text [" << text << "]";
        const auto file = dir.write("words.txt", text);
        for (const std::size_t block : {std::size_t{16}, std::size_t{31}, std::size_t{64}})
            EXPECT_EQ(scanBlocks(file, block, *compile.pattern, required), full)
                << "pattern " << patternText << " block " << block << " text [" << text << "]";
    }
}

}  // namespace
}  // namespace lettrix::query
