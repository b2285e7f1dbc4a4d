// Reading the meaning a user types: which words it has, and which of them
// carry the meaning.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meaning/MeaningText.h"

namespace lettrix::meaning {
namespace {

// Runs parseMeaningText over a table of texts, each row pairing a text with the words it should
// split into and the subset that carries meaning. The parameterized test compares both lists for
// every row, and a last test feeds oversized input to check the caps on word length and word
// count.
struct TextCase {
    const char* name;
    std::string text;
    std::vector<std::string> words;
    std::vector<std::string> content;
};

class MeaningTextCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(MeaningTextCases, SplitsAndKeepsContent) {
    const TextCase& c = GetParam();
    const MeaningText parsed = parseMeaningText(c.text);
    EXPECT_EQ(parsed.words, c.words);
    // content runs parallel to words, one entry for each word, kept or not; contentWords() does
    // the picking. For "large body of water" both have four entries, while three words come out.
    EXPECT_EQ(parsed.content.size(), parsed.words.size());
    EXPECT_EQ(parsed.contentWords(), c.content);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MeaningTextCases,
    ::testing::Values(
        TextCase{"Phrase",
                 "large body of water",
                 {"large", "body", "of", "water"},
                 {"large", "body", "water"}},
        TextCase{"CaseAndPunctuation", "  Angry!! (very)", {"angry", "very"}, {"angry", "very"}},
        TextCase{"ApostropheAndHyphenInsideWords",
                 "merry-go-round o'clock rock'n'roll",
                 {"merry-go-round", "o'clock", "rock'n'roll"},
                 {"merry-go-round", "o'clock", "rock'n'roll"}},
        TextCase{"PossessiveNamesItsNoun",
                 "ship's bird's-eye 's horses'",
                 {"ship", "bird's-eye", "s", "horses"},
                 {"ship", "bird's-eye", "s", "horses"}},
        TextCase{"ApostropheAndHyphenAtTheEdges",
                 "'tis -well- rock'n'-",
                 {"tis", "well", "rock'n"},
                 {"tis", "well", "rock'n"}},
        TextCase{"OnlyGlue", "of the and", {"of", "the", "and"}, {}},
        TextCase{"DigitsAndNonAsciiSeparate", "caf\xc3\xa9 42nd", {"caf", "nd"}, {"caf", "nd"}},
        TextCase{"Empty", "", {}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(MeaningText, AnyInputIsBounded) {
    const MeaningText many = parseMeaningText(std::string(100000, 'a') + " b c");
    // The run of 100000 letters is cut, not split: its remainder yields no further words, so the
    // count stays at that one word plus b and c.
    ASSERT_EQ(many.words.size(), 3u);
    EXPECT_EQ(many.words.front().size(), kMaxMeaningWordLength);
    std::string words;
    for (int i = 0; i < 1000; ++i)
        words += "word ";
    EXPECT_EQ(parseMeaningText(words).words.size(), kMaxMeaningWords);
}

}  // namespace
}  // namespace lettrix::meaning
