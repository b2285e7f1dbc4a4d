// The levels of single words found in the file's lines, without the whole
// table, and the Lexicon's use of them: the same levels as the table gives,
// and the table whenever the file cannot be searched.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lexicon/CommonnessLevels.h"
#include "lexicon/CommonnessSearch.h"
#include "lexicon/Lexicon.h"
#include "tests/support/TestFiles.h"

namespace lettrix::lexicon {
namespace {

// Sorted, with a word listed twice, a bad line, CR LF ends and a one-letter
// word before its two-letter neighbours.
const std::string kSorted =
    "a\t10\naa\t60\nant\t35\nant\t20\nbee\t95\nbe\tx\ncat\t35\r\ncats\t40\nzoo\t50";

TEST(CommonnessSearch, GivesTheLevelsTheWholeTableGives) {
    testing::TempDir dir;
    const auto file = dir.write("commonness.txt", kSorted);
    const auto search = CommonnessSearch::open(file);
    ASSERT_TRUE(search.has_value());
    const CommonnessLoad whole = loadCommonness(file);
    for (const char* word :
         {"a", "aa", "ant", "an", "be", "bee", "cat", "cats", "ca", "zoo", "zoos", "", "b"})
        EXPECT_EQ(search->levelOf(word), whole.levels.levelOf(word)) << word;
    EXPECT_EQ(search->levelOf("ant"), 20);  // the smaller of its two levels
}

TEST(CommonnessSearch, RefusesFilesItCannotSearch) {
    testing::TempDir dir;
    EXPECT_FALSE(CommonnessSearch::open(dir.path() / "missing.txt"));
    EXPECT_FALSE(
        CommonnessSearch::open(dir.write("binary.txt", std::string("a\t10\n\0b\t20\n", 12))));
    EXPECT_FALSE(CommonnessSearch::open(dir.write("none.txt", "no levels here\n")));
    // Shuffled: the sample of its lines shows the disorder.
    std::string shuffled;
    for (char c = 'z'; c >= 'a'; --c)
        shuffled += std::string(3, c) + "\t10\n";
    EXPECT_FALSE(CommonnessSearch::open(dir.write("shuffled.txt", shuffled)));
}

TEST(CommonnessSearch, TheLexiconBreaksTiesWithoutTheWholeTableAndKeepsItsLevelsOnceRead) {
    testing::TempDir dir;
    Lexicon lexicon(dir.write("commonness.txt", kSorted), dir.path() / "no-wordnet");
    EXPECT_EQ(lexicon.levelOf("Cat"), 35);
    EXPECT_EQ(lexicon.levelOf("dog"), kUnlistedLevel);
    EXPECT_FALSE(lexicon.commonnessRead());  // only the words' lines were parsed
    ASSERT_TRUE(lexicon.commonness().ok());
    EXPECT_EQ(lexicon.levelOf("ant"), 20);
}

TEST(CommonnessSearch, TheLexiconReadsAFileOutOfOrderWhole) {
    testing::TempDir dir;
    std::string shuffled = "zebra\t35\n";
    for (char c = 'y'; c >= 'a'; --c)
        shuffled += std::string(3, c) + "\t10\n";
    Lexicon lexicon(dir.write("commonness.txt", shuffled), dir.path() / "no-wordnet");
    EXPECT_EQ(lexicon.levelOf("zebra"), 35);
    EXPECT_EQ(lexicon.levelOf("aaa"), 10);
    EXPECT_TRUE(lexicon.commonnessRead());
}

TEST(CommonnessSearch, TheLexiconToldOnceWhenTheFileIsMissing) {
    testing::TempDir dir;
    std::vector<std::string> told;
    Lexicon lexicon(dir.path() / "missing.txt", dir.path() / "no-wordnet",
                    [&](LexiconPart, const std::string& error) { told.push_back(error); });
    EXPECT_EQ(lexicon.levelOf("cat"), kUnlistedLevel);
    EXPECT_EQ(lexicon.levelOf("dog"), kUnlistedLevel);
    EXPECT_EQ(told.size(), 1u);
}

}  // namespace
}  // namespace lettrix::lexicon
