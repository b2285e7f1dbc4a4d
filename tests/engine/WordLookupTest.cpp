#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "wordlist/LetterIndex.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordLookup.h"

namespace lettrix {
namespace {

// A word list with its index and lookup, built from lines.
struct Dictionary {
    explicit Dictionary(const std::vector<std::string>& lines) {
        std::string content;
        for (const auto& line : lines)
            content += line + "\r\n";
        words = parseWordList(content).words;
        index = LetterIndex(words);
    }
    bool contains(std::string_view key) const { return WordLookup(words, index).contains(key); }

    WordList words;
    LetterIndex index;
};

// Each letter a..z with `perLetter` words: "a000", "a001", ...
std::vector<std::string> alphabetList(int perLetter) {
    std::vector<std::string> lines;
    for (char c = 'a'; c <= 'z'; ++c)
        for (int i = 0; i < perLetter; ++i) {
            char tail[16];
            std::snprintf(tail, sizeof tail, "%03d", i);
            lines.push_back(std::string(1, c) + tail);
        }
    return lines;
}

TEST(WordLookup, EveryWordIsFoundForEveryStretchSize) {
    // 1..6 words a letter covers the short stretches without halving and the
    // windows clipped at both ends; 200 covers deep halving.
    for (int perLetter : {1, 2, 3, 4, 5, 6, 200}) {
        const auto lines = alphabetList(perLetter);
        const Dictionary dict(lines);
        for (const auto& word : lines)
            EXPECT_TRUE(dict.contains(word)) << perLetter << " " << word;
    }
}

TEST(WordLookup, KeysBetweenAndAroundNeighboursAreNotFound) {
    const Dictionary dict(alphabetList(200));
    for (const char* key : {"a0005", "a00", "b1995", "m", "z200", "z1999", "zz", "a199a"})
        EXPECT_FALSE(dict.contains(key)) << key;
}

TEST(WordLookup, FirstAndLastWordsOfLettersAndOfTheList) {
    const Dictionary dict(alphabetList(50));
    for (const char* key : {"a000", "a049", "m000", "m049", "y049", "z000", "z049"})
        EXPECT_TRUE(dict.contains(key)) << key;
}

TEST(WordLookup, KeysWithoutALetterStretchAreNotFound) {
    const Dictionary dict({"Abc", "a", "b", "c"});
    for (const char* key : {"", "Abc", "1", "{", "\xe9"})
        EXPECT_FALSE(dict.contains(key)) << key;
}

TEST(WordLookup, IndexWithMissingLettersStillAnswersEveryKey) {
    // No word begins with c: entries 3..26 are 0, yet the words past the
    // gap are found and the keys in no stretch are not.
    std::vector<std::string> lines;
    for (const char* initial : {"a", "b"})
        for (int i = 100; i < 140; ++i)
            lines.push_back(std::string(initial).append(std::to_string(i)));
    lines.push_back("d1");
    lines.push_back("zz");
    const Dictionary dict(lines);
    for (const char* key : {"a100", "a139", "b100", "b139", "d1", "zz"})
        EXPECT_TRUE(dict.contains(key)) << key;
    for (const char* key : {"c", "d", "d2", "q", "y", "z", "zzz", "b140"})
        EXPECT_FALSE(dict.contains(key)) << key;
}

// Ascending lists that lack some initials, at the start, in the middle and
// at the end, each with its words and their reversals checked against a
// plain set of the words: the index stops at the first missing letter, and
// the lookup must still answer every key exactly.
TEST(WordLookup, ListsLackingInitialsAnswerLikeAPlainSet) {
    struct Case {
        const char* name;
        std::string initials;  // the letters that begin words
        std::vector<std::string> extra;
    };
    const std::vector<Case> cases = {
        {"no a", "bcdefghijklmnopqrstuvwxyz", {}},
        {"no e, q, x, y", "abcdfghijklmnoprstuvwz", {"sos", "level", "stop", "pots"}},
        {"nothing after d", "abcd", {"abba", "dad", "cab", "bac"}},
        {"only z", "z", {"zz", "zaz"}},
        {"two words past the gaps", "", {"smackings", "soh", "sos", "yaps", "zacks"}},
        {"single letters with gaps", "", {"ab", "ba", "cd", "dc", "x", "y", "z"}},
    };
    std::mt19937 random(12);  // fixed: the same lists every run
    for (const Case& c : cases) {
        // Words of one to five letters; later letters drawn from all 26, so
        // that many reversals begin with a letter the list lacks.
        std::set<std::string> set(c.extra.begin(), c.extra.end());
        for (char initial : c.initials)
            for (int n = 0; n < 60; ++n) {
                std::string word(1, initial);
                for (int length = 1 + static_cast<int>(random() % 5); --length > 0;)
                    word += static_cast<char>('a' + random() % 26);
                set.insert(word);
            }
        const std::vector<std::string> lines(set.begin(), set.end());  // ascending
        const Dictionary dict(lines);
        const WordLookup lookup(dict.words, dict.index);
        int reversalsFound = 0;
        for (const std::string& word : lines) {
            EXPECT_TRUE(lookup.contains(word)) << c.name << ": " << word;
            const std::string reversal(word.rbegin(), word.rend());
            EXPECT_EQ(lookup.contains(reversal), set.contains(reversal))
                << c.name << ": reversal " << reversal;
            reversalsFound += set.contains(reversal);
            const std::string longer = word + "a";
            EXPECT_EQ(lookup.contains(longer), set.contains(longer)) << c.name << ": " << longer;
        }
        EXPECT_GT(reversalsFound, 0) << c.name;  // the reversal checks saw hits too
    }
}

// A list out of order: every word is found, and nothing else, whatever
// the order; the shuffle of a sorted list would defeat the halving.
TEST(WordLookup, AListOutOfOrderIsAnsweredExactly) {
    std::vector<std::string> lines = alphabetList(40);
    lines.insert(lines.end(), {"pear", "ham", "plum", "apple"});
    std::shuffle(lines.begin(), lines.end(), std::mt19937(3798));
    const Dictionary dict(lines);
    ASSERT_FALSE(dict.words.inOrder());
    const WordLookup lookup(dict.words, dict.index);
    const std::set<std::string> set(lines.begin(), lines.end());
    for (const std::string& word : lines) {
        EXPECT_TRUE(lookup.contains(word)) << word;
        const std::string reversal(word.rbegin(), word.rend());
        EXPECT_EQ(lookup.contains(reversal), set.contains(reversal)) << reversal;
        EXPECT_FALSE(lookup.contains(word + "x")) << word;
    }
}

TEST(WordLookup, EmptyListFindsNothing) {
    const Dictionary dict({});
    for (const char* key : {"a", "m", "z"})
        EXPECT_FALSE(dict.contains(key));
}

}  // namespace
}  // namespace lettrix
