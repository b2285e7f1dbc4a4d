#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LetterIndex.h"
#include "WordListLoader.h"
#include "WordLookup.h"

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

TEST(WordLookup, IndexWithMissingLettersStaysInsideTheList) {
    // No word begins with c: entries 3..26 are 0, so the lookup works on
    // stretches that start at 0 or end before they begin.
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i)
        lines.push_back("a" + std::to_string(100 + i));
    for (int i = 0; i < 40; ++i)
        lines.push_back("b" + std::to_string(100 + i));
    lines.push_back("d1");
    lines.push_back("zz");
    const Dictionary dict(lines);
    EXPECT_TRUE(dict.contains("a100"));
    EXPECT_TRUE(dict.contains("a139"));
    for (const char* key : {"c", "d1", "zz", "q", "y", "b139"})
        dict.contains(key);  // must not crash
}

TEST(WordLookup, EmptyListFindsNothing) {
    const Dictionary dict({});
    for (const char* key : {"a", "m", "z"})
        EXPECT_FALSE(dict.contains(key));
}

}  // namespace
}  // namespace lettrix
