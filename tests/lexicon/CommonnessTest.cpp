/*
 * Checks the commonness table from text to answer: strings go through parseCommonness, files
 * through loadCommonness, and a Lexicon passes a load's warning on to its callback. Parsing skips
 * bad lines and still succeeds, while a file without one usable line is a load error that names
 * the path. A word the table lacks gets kUnlistedLevel, which is 100, so the tests pair levelOf
 * with size() to tell a dropped line from a kept one. The shipped data is read both through the
 * loader and as raw lines, and the two views must agree.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "lexicon/CommonnessLabel.h"
#include "lexicon/CommonnessLevels.h"
#include "lexicon/Lexicon.h"
#include "tests/support/TestFiles.h"

namespace lettrix::lexicon {
namespace {

// One content string and what the table must say of it. An expected level of 100 means the word
// must be unlisted, whether its line was dropped or never there.
struct LevelCase {
    const char* name;
    std::string content;
    // word -> level expected after parsing the content
    std::vector<std::pair<std::string, int>> levels;
    // Counts distinct words kept, not lines: the three cat lines of RepeatedWordKeepsSmallestLevel
    // add one. It also shows that a line such as bb with level 100 was dropped, which the lookup
    // alone cannot, since it gives 100 either way.
    std::size_t size;

    // Test output names the case instead of dumping its bytes.
    friend void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }
};

class ParseCommonness : public ::testing::TestWithParam<LevelCase> {};

TEST_P(ParseCommonness, GivesEachWordItsLevel) {
    const LevelCase& c = GetParam();
    const CommonnessLoad load = parseCommonness(c.content);
    // Parsing succeeds even when no line is usable, as in OnlyGarbage; loadCommonness is where
    // that becomes an error.
    ASSERT_TRUE(load.ok()) << load.error;
    EXPECT_EQ(load.levels.size(), c.size);
    EXPECT_EQ(load.levels.empty(), c.size == 0);
    for (const auto& [word, level] : c.levels)
        EXPECT_EQ(load.levels.levelOf(word), level) << "word '" << word << "'";
}

// A line counts when it holds lower-case ASCII letters, one tab and a level spelled exactly as an
// accepted size. So LevelBounds keeps just kk at 95 and ll at 10, and 010 is not taken for 10. A
// CR before the line end is taken off. Lines may come in any order, and among repeats the smallest
// level wins: cat at 50, 20 and 70 gives 20. A word of 255 letters is kept, one of 256 is dropped.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseCommonness,
    ::testing::Values(
        LevelCase{"SortedFile",
                  "a\t10\naah\t55\naahed\t80\nb\t20\nzebra\t35\n",
                  {{"a", 10}, {"aah", 55}, {"aahed", 80}, {"b", 20}, {"zebra", 35}},
                  5},
        LevelCase{"WordsTheFileLacks",
                  "cat\t10\ncats\t20\n",
                  {{"ca", 100},
                   {"catss", 100},
                   {"dog", 100},
                   {"", 100},
                   {"Cat", 100},
                   {"c", 100},
                   {"cat's", 100},
                   {"\xff", 100}},
                  2},
        LevelCase{"CrLfAndNoFinalLineEnd",
                  "cat\t10\r\ndog\t20\r\nemu\t35",
                  {{"cat", 10}, {"dog", 20}, {"emu", 35}},
                  3},
        LevelCase{"CrLfLevelBounds",
                  "aa\t\r\nbb\t95\r\ncc\t5\r\r\ndd\t1000\r\nee\t\r",
                  {{"aa", 100}, {"bb", 95}, {"cc", 100}, {"dd", 100}, {"ee", 100}},
                  1},
        LevelCase{"LevelBounds",
                  "aa\t0\nbb\t100\ncc\t101\ndd\t007\nee\t1000\nff\t-5\ngg\t+5\nhh\t35x\nii\t7\n"
                  "jj\t010\nkk\t95\nll\t10\n",
                  {{"aa", 100},
                   {"bb", 100},
                   {"cc", 100},
                   {"dd", 100},
                   {"ee", 100},
                   {"ff", 100},
                   {"gg", 100},
                   {"hh", 100},
                   {"ii", 100},
                   {"jj", 100},
                   {"kk", 95},
                   {"ll", 10}},
                  2},
        LevelCase{"MalformedLinesAreSkipped",
                  "ant\t10\nno tab here\nBee\t10\nca t\t10\ndog\t\nemu\t1 0\nfox\t20x\n"
                  "\t30\ngnu\t40\t\nhen\t\t50\nowl\t60\n\n\n",
                  {{"ant", 10},
                   {"bee", 100},
                   {"dog", 100},
                   {"emu", 100},
                   {"fox", 100},
                   {"gnu", 100},
                   {"hen", 100},
                   {"owl", 60}},
                  2},
        LevelCase{"NonLetterWords",
                  "caf\xc3\xa9\t10\ndon't\t10\nx-ray\t10\nabc1\t10\nyes\t10\n",
                  {{"caf\xc3\xa9", 100}, {"don't", 100}, {"x-ray", 100}, {"yes", 10}},
                  1},
        LevelCase{"UnsortedFileIsSorted",
                  "zebra\t35\napple\t10\nmango\t50\nbanana\t20\nb\t70\n",
                  {{"apple", 10}, {"b", 70}, {"banana", 20}, {"mango", 50}, {"zebra", 35}},
                  5},
        LevelCase{"RepeatedWordKeepsSmallestLevel",
                  "cat\t50\ncat\t20\ncat\t70\ndog\t80\nant\t60\ndog\t10\n",
                  {{"ant", 60}, {"cat", 20}, {"dog", 10}},
                  3},
        LevelCase{"EmptyContent", "", {{"a", 100}}, 0},
        LevelCase{"OnlyGarbage", "\x01\x02\n\t\t\n", {{"a", 100}}, 0},
        LevelCase{"LongWord",
                  std::string(255, 'q') + "\t40\n" + std::string(256, 'r') + "\t40\n",
                  {{std::string(255, 'q'), 40}, {std::string(256, 'r'), 100}},
                  1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(CommonnessLevels, EmptyTableSaysUnlistedForEveryWord) {
    const CommonnessLevels none;
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.size(), 0u);
    EXPECT_EQ(none.levelOf("the"), kUnlistedLevel);
    EXPECT_EQ(none.levelOf(""), kUnlistedLevel);
}

TEST(CommonnessLevels, CopiesOutliveTheLoad) {
    // Declared outside the block so that the load is destroyed before the lookups: a copy that
    // still pointed into the load's own storage would fail here, most visibly under
    // AddressSanitizer.
    CommonnessLevels copy;
    {
        const CommonnessLoad load = parseCommonness("cat\t10\ndog\t20\n");
        copy = load.levels;
    }
    EXPECT_EQ(copy.levelOf("dog"), 20);
    EXPECT_EQ(copy.size(), 2u);
}

// Every word of a bucket edge: the first and last words of each first
// letter, one-letter words and words sharing a two-letter start.
TEST(CommonnessLevels, FindsEveryWordOfADenseTable) {
    // Builds 26 times 13, so 338 words, already in byte order.
    std::string content;
    std::vector<std::pair<std::string, int>> expected;
    constexpr int kSizes[] = {10, 20, 35, 40, 50, 55, 60, 70, 80, 95};
    // Counts the words written and, modulo ten, picks the next level. Neighbours in the table thus
    // never share a level, and a lookup that lands one entry off gives a wrong number. As 13 is no
    // multiple of ten, the letters start at different levels too: a at 10, b at 40.
    std::size_t size = 0;
    int level = kSizes[0];
    for (char first = 'a'; first <= 'z'; ++first)
        for (const std::string rest :
             {"", "a", "aa", "ab", "abc", "abcd", "abcde", "abcdf", "abd", "m", "z", "zz", "zzz"}) {
            const std::string word = first + rest;
            content += word + "\t" + std::to_string(level) + "\n";
            expected.emplace_back(word, level);
            level = kSizes[(++size) % std::size(kSizes)];
        }
    const CommonnessLoad load = parseCommonness(content);
    ASSERT_EQ(load.levels.size(), expected.size());
    for (const auto& [word, wanted] : expected)
        EXPECT_EQ(load.levels.levelOf(word), wanted) << word;
    // Near misses around real entries: aabca falls between aabc and aabcd, aabcdef extends aabcde,
    // aabcdg comes just after aabcdf, and zzzzz sorts behind the last word of the table, zzzz.
    for (const char* absent :
         {"aac", "ac", "zzzzz", "mb", "zy", "aabcdd", "aabcdg", "aabcdef", "aabca"})
        EXPECT_EQ(load.levels.levelOf(absent), kUnlistedLevel) << absent;
}

TEST(CommonnessLabel, NamesEachBandUpToItsBoundary) {
    // The upper bound belongs to its band, so the cases stand in pairs on both sides of it: 20 is
    // still very common, 21 is common. Below zero the first band applies.
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "very common"},  {10, "very common"}, {20, "very common"}, {21, "common"},
        {35, "common"},      {36, "everyday"},    {50, "everyday"},    {51, "less common"},
        {70, "less common"}, {71, "rare"},        {80, "rare"},        {81, "very rare"},
        {100, "very rare"},  {-1, "very common"},
    };
    for (const auto& [level, label] : cases)
        EXPECT_EQ(commonnessLabel(level), label) << "level " << level;
    EXPECT_EQ(commonnessLabel(kUnlistedLevel), "very rare");
}

// Gives the lines without their LF or CR LF ends, bypassing the parser. A file that cannot be
// opened gives no lines rather than an error, so callers must check for that.
std::vector<std::string> linesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The generated file shipped with the program: every line well formed and
// in byte order, each word once, and in step with the shipped word list,
// which make-wordlist draws from the same SCOWL lists up to size 70.
TEST(CommonnessFile, ShippedFileIsWellFormedAndMatchesTheWordList) {
    const auto data = std::filesystem::path(LETTRIX_DATA_DIR);
    const std::vector<std::string> lines = linesOf(data / "commonness.txt");
    const CommonnessLoad load = loadCommonness(data / "commonness.txt");
    ASSERT_TRUE(load.ok()) << load.error;
    // A malformed line is skipped and a repeated word is merged, so either would leave the table
    // smaller than the line count.
    EXPECT_EQ(load.levels.size(), lines.size()) << "some lines are malformed or repeated";
    // Comparing whole lines gives the order of the words, because the tab sorts below every
    // letter: cat and its tab come before cats.
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));

    const std::vector<std::string> words = linesOf(data / "wordm.txt");
    // Without this an unreadable word list would pass the loop below without a single check.
    ASSERT_FALSE(words.empty());
    // An unlisted word fails here as well, since its level is 100.
    for (const std::string& word : words)
        ASSERT_LE(load.levels.levelOf(word), 70) << word;
    // The loop above shows that the listed words have a level up to 70; equal counts then show
    // that the table has no further words in that range.
    const auto upTo70 = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return std::stoi(line.substr(line.find('\t') + 1)) <= 70;
    });
    EXPECT_EQ(static_cast<std::size_t>(upTo70), words.size());
}

TEST(CommonnessFile, ShippedFileLoadsWithKnownLevels) {
    const auto path = std::filesystem::path(LETTRIX_DATA_DIR) / "commonness.txt";
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const CommonnessLoad load = loadCommonness(path);
    ASSERT_TRUE(load.ok()) << load.error;
    EXPECT_GT(load.levels.size(), 200000u);
    EXPECT_EQ(load.levels.levelOf("the"), 10);
    EXPECT_EQ(load.levels.levelOf("a"), 10);
    EXPECT_LE(load.levels.levelOf("aardvark"), 80);
    EXPECT_GT(load.levels.levelOf("aardvark"), 10);
    EXPECT_EQ(load.levels.levelOf("qwxzv"), kUnlistedLevel);
    // The table compares bytes as given, so a capital is enough to miss; folding case is left to
    // Lexicon::levelOf.
    EXPECT_EQ(load.levels.levelOf("The"), kUnlistedLevel);
}

// A way to make an unloadable file, and the piece of the error text that must name the cause.
struct BadFile {
    const char* name;
    // Makes the file at the path; false when the system cannot.
    bool (*make)(const std::filesystem::path& path);
    const char* reason;

    // Test output names the case instead of dumping its bytes.
    friend void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }
};

// Takes a view with its length, so NUL bytes inside the content reach the file.
bool writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The pipe has no writer, so a plain blocking open would hang; the loader has to find out the
// file's type without waiting on it. The binary case passes its length, 11, because the string
// would otherwise end at the NUL.
const BadFile kBadFiles[] = {
    {"missing", [](const auto&) { return true; }, "No such file"},
    {"directory", [](const auto& path) { return std::filesystem::create_directory(path); },
     "is a directory"},
    {"pipe", [](const auto& path) { return ::mkfifo(path.c_str(), 0600) == 0; },
     "not a regular file"},
    {"binary",
     [](const auto& path) { return writeBytes(path, std::string("cat\t10\n\0\x01\x02\n", 11)); },
     "binary"},
    {"empty", [](const auto& path) { return writeBytes(path, ""); }, "no \"word<TAB>level\" line"},
    {"no_level_lines",
     [](const auto& path) { return writeBytes(path, "the quick brown fox\njumps\n"); },
     "no \"word<TAB>level\" line"},
    {"oversized",
     [](const auto& path) {
         std::error_code ec;
         if (!writeBytes(path, "cat\t10\n")) return false;
         // One byte over the limit. The added bytes read as zeros, yet the expected reason is the
         // size, so the size must be judged before the content.
         std::filesystem::resize_file(path, kMaxCommonnessFileBytes + 1, ec);
         return !ec;
     },
     "too large"},
};

class LoadBadCommonnessFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(LoadBadCommonnessFile, ComesBackAsAnErrorNamingThePath) {
    testing::TempDir dir;
    const auto path = dir.path() / "commonness.txt";
    if (!GetParam().make(path)) GTEST_SKIP() << "cannot make a " << GetParam().name << " here";
    const CommonnessLoad load = loadCommonness(path);
    EXPECT_FALSE(load.ok());
    EXPECT_NE(load.error.find(path.string()), std::string::npos) << load.error;
    EXPECT_NE(load.error.find(GetParam().reason), std::string::npos) << load.error;
    // A failed load still carries a usable table, an empty one, so callers may look words up
    // without checking first.
    EXPECT_TRUE(load.levels.empty());
    EXPECT_EQ(load.levels.levelOf("cat"), kUnlistedLevel);
}

INSTANTIATE_TEST_SUITE_P(Faults, LoadBadCommonnessFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(LoadCommonness, ReadsAGoodFileThatHasSomeGarbledLines) {
    testing::TempDir dir;
    const auto path =
        dir.write("commonness.txt", "ant\t10\n\xc3\xa9t\xc3\xa9\t20\nbee\tx\ncat\t35\n");
    // The accented word and the level x are the two lines the warning counts; they do not make the
    // load fail.
    const CommonnessLoad load = loadCommonness(path);
    ASSERT_TRUE(load.ok()) << load.error;
    EXPECT_EQ(load.levels.size(), 2u);
    EXPECT_EQ(load.levels.levelOf("ant"), 10);
    EXPECT_EQ(load.levels.levelOf("bee"), kUnlistedLevel);
    EXPECT_EQ(load.levels.levelOf("cat"), 35);
    EXPECT_NE(load.warning.find(path.string()), std::string::npos) << load.warning;
    EXPECT_NE(load.warning.find("2 lines"), std::string::npos) << load.warning;
}

// Levels that are no size of SCOWL's are damage, told once with the file's
// name; blank lines are not; a whole file is told nothing.
TEST(LoadCommonness, TellsOnceOfLevelsThatAreNoSize) {
    testing::TempDir dir;
    const std::pair<const char*, const char*> cases[] = {
        {"ant\t10\n\nbee\t95\r\n\r\n", ""},
        {"ant\t10\nbee\t0\n", "1 line is"},
        {"ant\t7\nbee\t35x\ncat\t-5\ndog\t20\n", "3 lines are"},
    };
    for (const auto& [content, told] : cases) {
        const auto path = dir.write("commonness.txt", content);
        // Declared before the Lexicon, whose callback holds a reference to it.
        std::vector<std::pair<LexiconPart, std::string>> warnings;
        Lexicon lexicon(
            path, dir.path() / "no-wordnet",
            [&](LexiconPart part, const std::string& w) { warnings.emplace_back(part, w); });
        EXPECT_TRUE(lexicon.commonness().ok()) << content;
        // The second call must add no second warning.
        lexicon.commonness();
        if (std::string_view(told).empty()) {
            EXPECT_TRUE(warnings.empty()) << content;
            // In an undamaged file bee has a real level, so the last check below must not run.
            continue;
        }
        ASSERT_EQ(warnings.size(), 1u) << content;
        EXPECT_EQ(warnings[0].first, LexiconPart::DamagedLines);
        EXPECT_NE(warnings[0].second.find(path.string()), std::string::npos) << warnings[0].second;
        EXPECT_NE(warnings[0].second.find(told), std::string::npos) << warnings[0].second;
        EXPECT_EQ(lexicon.levelOf("bee"), kUnlistedLevel) << content;
    }
}

}  // namespace
}  // namespace lettrix::lexicon
