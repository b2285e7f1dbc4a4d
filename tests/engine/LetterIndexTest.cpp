#include <array>
#include <string>

#include <gtest/gtest.h>

#include "wordlist/LetterIndex.h"
#include "wordlist/WordListLoader.h"

namespace lettrix {
namespace {

LetterIndex indexOf(const std::string& content) {
    return LetterIndex(parseWordList(content).words);
}

// Expected entries 1..27 given as {entry, value}; all others must be 0.
void expectEntries(const LetterIndex& index, std::initializer_list<std::pair<int, int>> set) {
    std::array<int, LetterIndex::kEntries> expected{};
    for (auto [entry, value] : set)
        expected[entry] = value;
    for (int e = 0; e < LetterIndex::kEntries; ++e)
        EXPECT_EQ(index[e], expected[e]) << "entry " << e;
}

TEST(LetterIndex, ThreeWordsStopTheAdvanceAtD) {
    expectEntries(indexOf("apple\r\nbee\r\ncat\r\n"), {{1, 1}, {2, 2}, {3, 3}, {27, 3}});
}

TEST(LetterIndex, EmptyListIsAllZero) {
    expectEntries(indexOf(""), {});
}

TEST(LetterIndex, EmptyWordsAndCapitalsNeverEnterIt) {
    // The blank line is no word, so aardvark stands third.
    expectEntries(indexOf("Aaron\r\nAbel\r\n\r\naardvark\r\nbat\r\n"), {{1, 3}, {2, 4}, {27, 4}});
}

// Wherever they stand, also past the point where the advance stops.
TEST(LetterIndex, KnowsWhichCapitalsBeginWords) {
    const LetterIndex index = indexOf("Aaron\nZed\naardvark\nbat\n7up\nQuebec\n\xc9mile\n");
    std::string capitals;
    for (int entry = 0; entry <= 27; ++entry)
        if (index.hasCapitalInitial(entry)) capitals += static_cast<char>('A' + entry - 1);
    EXPECT_EQ(capitals, "AQZ");
}

TEST(LetterIndex, WordOfAnEarlierLetterAfterTheAdvanceIsPassedOver) {
    expectEntries(indexOf("ant\r\nbee\r\nasp\r\ncat\r\n"), {{1, 1}, {2, 2}, {3, 4}, {27, 4}});
}

TEST(LetterIndex, ListWithoutXLeavesXYZAtZero) {
    std::string content;
    for (char c = 'a'; c <= 'z'; ++c)
        if (c != 'x') content += std::string(1, c) + "one\r\n" + std::string(1, c) + "two\r\n";
    const LetterIndex index = indexOf(content);
    for (int letter = 1; letter <= 23; ++letter)
        EXPECT_EQ(index[letter], 2 * letter - 1);
    EXPECT_EQ(index[24], 0);
    EXPECT_EQ(index[25], 0);
    EXPECT_EQ(index[26], 0);
    EXPECT_EQ(index[27], 50);
}

TEST(LetterIndex, FullAlphabetPointsAtEachFirstWord) {
    std::string content;
    for (char c = 'a'; c <= 'z'; ++c)
        content += std::string(1, c) + "\r\n" + c + c + "\r\n";
    const LetterIndex index = indexOf(content);
    for (int letter = 1; letter <= 26; ++letter)
        EXPECT_EQ(index[letter], 2 * letter - 1);
    EXPECT_EQ(index[0], 0);
    EXPECT_EQ(index[27], 52);
}

// A stream of words follows the index word by word: what the builder has
// recorded after the last word is the index of the whole list, and each
// word it reports as recording a letter stands where the index says.
TEST(LetterIndexBuilder, FollowsTheIndexWordByWord) {
    const std::string lists[] = {
        "",
        "apple\nbee\ncat\n",
        "Ant\n\nant\n7up\nbee\nant\ncow\n",
        "ant\nbee\ndog\n",  // c begins no word: the advance stops there
        "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\no\np\nq\nr\ns\nt\nu\nv\nw\nx\ny\nz\nzz\na\n",
    };
    for (const std::string& content : lists) {
        const WordList words = parseWordList(content).words;
        const LetterIndex index(words);
        LetterIndexBuilder builder;
        for (int i = 1; i <= words.count(); ++i) {
            if (const int letter = builder.add(words[i]); letter > 0) {
                EXPECT_EQ(index[letter], i) << ::testing::PrintToString(content);
            }
        }
        EXPECT_EQ(builder.finish().entries(), index.entries()) << ::testing::PrintToString(content);
    }
}

}  // namespace
}  // namespace lettrix
