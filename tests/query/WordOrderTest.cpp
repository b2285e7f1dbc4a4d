#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "WordOrder.h"

namespace lettrix::query {
namespace {

using Words = std::vector<std::string_view>;

TEST(WordOrder, ParsesTheFourNamesOnly) {
    EXPECT_EQ(parseWordOrder("list"), WordOrder::List);
    EXPECT_EQ(parseWordOrder("common"), WordOrder::Common);
    EXPECT_EQ(parseWordOrder("length"), WordOrder::Length);
    EXPECT_EQ(parseWordOrder("alpha"), WordOrder::Alpha);
    for (const char* bad : {"", "List", "ALPHA", "alpha ", "len", "commonness", "random"})
        EXPECT_FALSE(parseWordOrder(bad).has_value()) << bad;
}

// Words in list order, with ties in every key: levels 50 and 10 twice each
// and a word the levels lack (100), two lengths of 3 and of 5, and the same
// word twice.
class SortWords : public ::testing::Test {
  protected:
    const std::map<std::string, int, std::less<>> levels{
        {"zebra", 50}, {"cat", 10}, {"apple", 50}, {"dog", 10}, {"ox", 35}, {"Zulu", 80}, {"a", 5}};
    const std::function<int(std::string_view)> levelOf = [this](std::string_view word) {
        const auto it = levels.find(word);
        return it == levels.end() ? 100 : it->second;
    };
    const Words given{"zebra", "cat", "quixotic", "apple", "dog", "ox", "Zulu", "cat", "\xe9t\xe9"};

    Words sorted(WordOrder order) const {
        Words words = given;
        sortWords(words, order, levelOf);
        return words;
    }
};

TEST_F(SortWords, ListKeepsTheGivenOrder) {
    EXPECT_EQ(sorted(WordOrder::List), given);
}

TEST_F(SortWords, CommonIsByAscendingLevelTiesInListOrder) {
    EXPECT_EQ(sorted(WordOrder::Common), (Words{"cat", "dog", "cat", "ox", "zebra", "apple", "Zulu",
                                                "quixotic", "\xe9t\xe9"}));
}

TEST_F(SortWords, CommonWithoutLevelsKeepsTheOrder) {
    Words words = given;
    sortWords(words, WordOrder::Common, nullptr);
    EXPECT_EQ(words, given);
}

TEST_F(SortWords, LengthIsAscendingTiesInListOrder) {
    EXPECT_EQ(sorted(WordOrder::Length), (Words{"ox", "cat", "dog", "cat", "\xe9t\xe9", "Zulu",
                                                "zebra", "apple", "quixotic"}));
}

TEST_F(SortWords, AlphaIsByteOrder) {
    // Capitals before lower case, a prefix before its longer words, bytes
    // above 127 after every ASCII letter.
    EXPECT_EQ(sorted(WordOrder::Alpha), (Words{"Zulu", "apple", "cat", "cat", "dog", "ox",
                                               "quixotic", "zebra", "\xe9t\xe9"}));
    Words prefixes{"cats", "cat", "ca", "c"};
    sortWords(prefixes, WordOrder::Alpha, nullptr);
    EXPECT_EQ(prefixes, (Words{"c", "ca", "cat", "cats"}));
}

TEST_F(SortWords, EqualWordsKeepTheirOwnPlaces) {
    // Two distinct copies of one word: a stable sort keeps the first one
    // first, which a caller holding views into its list can rely on.
    const std::string first = "same", second = "same";
    for (const auto order : {WordOrder::Common, WordOrder::Length, WordOrder::Alpha}) {
        Words words{first, "a", second};
        sortWords(words, order, levelOf);
        ASSERT_EQ(words.size(), 3u);
        EXPECT_EQ(words[0], "a");
        EXPECT_EQ(words[1].data(), first.data());
        EXPECT_EQ(words[2].data(), second.data());
    }
}

TEST_F(SortWords, EmptyListStaysEmpty) {
    for (const auto order :
         {WordOrder::List, WordOrder::Common, WordOrder::Length, WordOrder::Alpha}) {
        Words words;
        sortWords(words, order, levelOf);
        EXPECT_TRUE(words.empty());
    }
}

}  // namespace
}  // namespace lettrix::query
