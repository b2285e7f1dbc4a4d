// WordNet's multi-word entries as answers: which lemmas are phrases, how
// they are written, and their commonness level.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "lexicon/WordNetPhrases.h"
#include "tests/support/TestFiles.h"

namespace lettrix::lexicon {
namespace {

struct LemmaCase {
    const char* lemma;
    const char* text;  // null: not a phrase
};

TEST(WordNetPhrases, WhichLemmasArePhrases) {
    const LemmaCase cases[] = {
        {"ice_cream", "ice cream"},
        {"merry-go-round", "merry-go-round"},
        {"jack-in-the-box", "jack-in-the-box"},
        {"a_b", "a b"},                                          // two letters: the fewest
        {"abcdefghijk_lmnopqrstuv", "abcdefghijk lmnopqrstuv"},  // 22: the most
        {"abcdefghijk_lmnopqrstuvw", nullptr},                   // 23
        {"cat", nullptr},                                        // one word
        {"a", nullptr},
        {"catch-22", nullptr},             // a digit
        {"o'clock_tower", nullptr},        // an apostrophe
        {"st._john", nullptr},             // a dot
        {"caf\xc3\xa9_au_lait", nullptr},  // not a-z
        {"ice__cream", nullptr},           // doubled joiner
        {"_ice", nullptr},
        {"ice-", nullptr},
        {"Ice_cream", nullptr},  // index lemmas are lower case
        {"", nullptr},
    };
    for (const LemmaCase& c : cases) {
        const auto phrase = phraseOfLemma(c.lemma);
        if (!c.text) {
            EXPECT_FALSE(phrase) << c.lemma;
            continue;
        }
        ASSERT_TRUE(phrase) << c.lemma;
        EXPECT_EQ(phrase->text, c.text);
        std::string letters;
        for (const char ch : std::string(c.text))
            if (ch != ' ' && ch != '-') letters += ch;
        EXPECT_EQ(phrase->letters, letters);
    }
}

TEST(WordNetPhrases, EveryPartOnceInOrder) {
    const auto open = WordNet::open(testing::fixture("meaning"));
    ASSERT_NE(open.wordnet, nullptr) << open.error;
    std::vector<std::string> texts;
    for (const Phrase& phrase : wordNetPhrases(*open.wordnet))
        texts.push_back(phrase.text);
    // big_apple is a phrase; café_au_lait is not (an accent); true_cat,
    // ice_cream and body_of_water are.
    EXPECT_EQ(texts, (std::vector<std::string>{"big apple", "body of water", "ice cream",
                                               "merry-go-round", "true cat"}));
}

TEST(WordNetPhrases, ALevelIsTheRarestWordsLevel) {
    const std::map<std::string, int, std::less<>> levels = {
        {"ice", 10}, {"cream", 20}, {"merry", 35}, {"go", 10}, {"round", 10}};
    const auto levelOf = [&](std::string_view word) {
        const auto found = levels.find(word);
        return found == levels.end() ? 99 : found->second;
    };
    EXPECT_EQ(phraseLevel("ice cream", levelOf), 20);
    EXPECT_EQ(phraseLevel("merry-go-round", levelOf), 35);
    EXPECT_EQ(phraseLevel("ice zzz", levelOf), 99);
}

}  // namespace
}  // namespace lettrix::lexicon
