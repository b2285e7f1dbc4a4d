#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "query/WordOrder.h"

namespace lettrix::query {
namespace {

using Words = std::vector<std::string_view>;

TEST(WordOrder, ParsesTheNamesOnly) {
    EXPECT_EQ(parseWordOrder("longest"), WordOrder::Longest);
    EXPECT_EQ(parseWordOrder("score"), WordOrder::Score);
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

TEST_F(SortWords, LongestIsDescendingTiesInListOrder) {
    EXPECT_EQ(sorted(WordOrder::Longest), (Words{"quixotic", "zebra", "apple", "Zulu", "cat", "dog",
                                                 "cat", "\xe9t\xe9", "ox"}));
}

TEST_F(SortWords, ScoreIsDescendingTiesInListOrder) {
    Words words = given;
    // A stand-in score that ties cat and dog; without it the order stays.
    const auto scoreOf = [](std::string_view word) {
        return word == "ox" ? 9 : word.size() > 3 ? 5 : 3;
    };
    sortWords(words, WordOrder::Score, levelOf, scoreOf);
    EXPECT_EQ(words, (Words{"ox", "zebra", "quixotic", "apple", "Zulu", "cat", "dog", "cat",
                            "\xe9t\xe9"}));
    words = given;
    sortWords(words, WordOrder::Score, levelOf);
    EXPECT_EQ(words, given);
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

// Many words with few distinct keys, each a string of its own, so that the
// result shows where every word came from: a sort that is only stable on the
// short lists of the cases above fails here.
TEST_F(SortWords, LongListsKeepTiesInListOrder) {
    std::mt19937 random(7);
    std::vector<std::string> storage(500);
    for (auto& word : storage)
        word.assign(1 + random() % 4, static_cast<char>('a' + random() % 3));
    std::unordered_map<const char*, std::size_t> origin;  // where each word stood
    for (std::size_t i = 0; i < storage.size(); ++i)
        origin[storage[i].data()] = i;
    const std::function<int(std::string_view)> level = [](std::string_view word) {
        return static_cast<int>(word.size() % 2) * 10 + (word[0] == 'b' ? 20 : 0);
    };
    const struct {
        WordOrder order;
        std::function<bool(std::string_view, std::string_view)> before;
    } orders[] = {
        {WordOrder::Common, [&](auto a, auto b) { return level(a) < level(b); }},
        {WordOrder::Length, [](auto a, auto b) { return a.size() < b.size(); }},
        {WordOrder::Alpha, [](auto a, auto b) { return a < b; }},
    };
    for (const auto& o : orders) {
        Words words(storage.begin(), storage.end());
        sortWords(words, o.order, level);
        ASSERT_EQ(words.size(), storage.size());
        for (std::size_t i = 1; i < words.size(); ++i) {
            ASSERT_FALSE(o.before(words[i], words[i - 1])) << "out of order at " << i;
            if (!o.before(words[i - 1], words[i])) {
                ASSERT_LT(origin.at(words[i - 1].data()), origin.at(words[i].data()))
                    << "tie out of list order at " << i;
            }
        }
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
