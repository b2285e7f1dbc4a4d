// The pieces of the WordNet reader on their own: the sorted-line search, the
// gloss of a data line and its definition part, and the detachment rules.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lexicon/Gloss.h"
#include "lexicon/Morphology.h"
#include "lexicon/SortedLines.h"

namespace lettrix::lexicon {
namespace {

// Exercises the parts of the reader that work on plain text held in memory, with no database on
// disk: finding a sorted line by its first field, cutting a gloss out of data text by byte offset,
// trimming a gloss to its definition, and stripping endings from a word. Most inputs are built so
// that a near miss would give a wrong answer, such as keys that are prefixes of each other. The
// tests share no state.
TEST(SortedLines, FindsEveryLineByItsFirstFieldAndNothingElse) {
    // The lines must be in byte order: "cat c" precedes "cat_food" because a space sorts before an
    // underscore. The last line has no newline and must still be found.
    const std::string file =
        "  1 licence header\n  2 zebra is here but not a line\n"
        "apple a 1\nbanana b\ncat c 3 extra\ncat_food d\ndog\nzebra z";
    const SortedLines lines(file);
    EXPECT_EQ(lines.find("apple"), "apple a 1");
    EXPECT_EQ(lines.find("banana"), "banana b");
    EXPECT_EQ(lines.find("cat"), "cat c 3 extra");
    EXPECT_EQ(lines.find("cat_food"), "cat_food d");
    EXPECT_EQ(lines.find("dog"), "dog");
    EXPECT_EQ(lines.find("zebra"), "zebra z");
    // These fall before, between and after the keys. "ca" and "cat_" are mere prefixes of keys,
    // and "1" and "  1" occur only in the header.
    for (const char* absent : {"", "a", "aardvark", "ca", "cat_", "catz", "zz", "1", "  1"})
        EXPECT_TRUE(lines.find(absent).empty()) << absent;
}

TEST(SortedLines, CopesWithEmptyHeaderOnlyAndCrLfFiles) {
    EXPECT_TRUE(SortedLines("").find("a").empty());
    EXPECT_TRUE(SortedLines("  1 only a header\n  2 more\n").find("only").empty());
    EXPECT_TRUE(SortedLines("\n\n\n").find("").empty());
    // The carriage return is not part of the line handed back.
    EXPECT_EQ(SortedLines("ant x\r\nbee y\r\n").find("bee"), "bee y");
}

TEST(SortedLines, ManyLinesOfUnevenLength) {
    std::string file;
    std::vector<std::string> keys;
    for (int i = 0; i < 500; ++i) {
        std::string key = "k";
        // The numbers run from 100000 to 103493, all six digits, so text order equals numeric
        // order and the file stays sorted.
        key += std::to_string(100000 + i * 7);
        keys.push_back(key);
        file += key + std::string(static_cast<std::size_t>(i % 37), ' ') + " tail\n";
    }
    const SortedLines lines(file);
    for (const std::string& key : keys)
        EXPECT_EQ(firstField(lines.find(key)), key);
    // Would sort between k100000 and k100007.
    EXPECT_TRUE(lines.find("k100001").empty());
}

struct GlossCase {
    std::string gloss;
    std::string definition;
};

TEST(GlossDefinition, KeepsTheDefinitionAndDropsQuotedExamples) {
    // A quote starts the examples only at the very beginning or after a semicolon; quotes inside
    // the definition stay.
    const std::vector<GlossCase> cases = {
        {"a feline mammal  ", "a feline mammal"},
        {"a feline mammal; \"the cat sat\"; \"cats purr\"  ", "a feline mammal"},
        {"move fast; flee; \"run!\"", "move fast; flee"},
        {"the sign \"a\" or \"b\" written in a word", "the sign \"a\" or \"b\" written in a word"},
        {"an ending;\"no space before the quote\"", "an ending"},
        {"\"only an example\"", ""},
        {"", ""},
        {"   ", ""},
        {"unclosed; \"example", "unclosed"},
        {"trailing semicolon;  ", "trailing semicolon"},
    };
    for (const GlossCase& c : cases)
        EXPECT_EQ(glossDefinition(c.gloss), c.definition) << "gloss: " << c.gloss;
}

TEST(SynsetGloss, ReadsTheLineThatNamesItsOwnOffset) {
    const std::string header = "  1 header\n";
    const std::string first = "00000011 05 n 01 cat 0 000 | a feline mammal  \n";
    const std::string second = "00000058 05 n 01 dog 0 000 | a canine; with a bar | inside\n";
    const std::string data = header + first + second + "00000999 broken line without bar";
    // Each line begins with its own byte position, so a change to the header or the first line
    // must also change the numbers in the text.
    ASSERT_EQ(header.size(), 11u);
    ASSERT_EQ(header.size() + first.size(), 58u);
    // The trailing spaces are kept here; glossDefinition is what trims them.
    EXPECT_EQ(synsetGloss(data, 11), "a feline mammal  ");
    // Only the first bar separates the gloss, so a later one belongs to its text.
    EXPECT_EQ(synsetGloss(data, 58), "a canine; with a bar | inside");
    // Stale offsets: inside a line, at the header, past the end.
    for (const std::uint64_t offset : {0ull, 12ull, 57ull, 59ull, 999ull, 100000ull, ~0ull})
        EXPECT_TRUE(synsetGloss(data, offset).empty()) << offset;
    EXPECT_TRUE(synsetGloss({}, 0).empty());
    // The offset matches, but without a bar there is no gloss.
    EXPECT_TRUE(synsetGloss("00000000", 0).empty());
    EXPECT_TRUE(synsetGloss("00000000 no bar here", 0).empty());
}

struct RuleCase {
    PartOfSpeech part;
    std::string word;
    std::vector<std::string> forms;
};

TEST(DetachedForms, FollowTheRulesInOrder) {
    // Forms are candidates, not checked words, hence "boxe". Order and repeats count: "tries"
    // gives "trie" by dropping s, "try" from ies, then "trie" again and "tri" from es. A word that
    // is nothing but an ending, such as "ing", gives no empty stem.
    const std::vector<RuleCase> cases = {
        {PartOfSpeech::Noun, "cats", {"cat"}},
        {PartOfSpeech::Noun, "boxes", {"boxe", "box"}},
        {PartOfSpeech::Noun, "churches", {"churche", "church"}},
        {PartOfSpeech::Noun, "women", {"woman"}},
        {PartOfSpeech::Noun, "ladies", {"ladie", "lady"}},
        {PartOfSpeech::Noun, "glass", {}},
        {PartOfSpeech::Noun, "is", {}},
        {PartOfSpeech::Verb, "walked", {"walke", "walk"}},
        {PartOfSpeech::Verb, "hoping", {"hope", "hop"}},
        {PartOfSpeech::Verb, "tries", {"trie", "try", "trie", "tri"}},
        {PartOfSpeech::Adjective, "taller", {"tall", "talle"}},
        {PartOfSpeech::Adjective, "nicest", {"nic", "nice"}},
        {PartOfSpeech::Adverb, "faster", {}},
        {PartOfSpeech::Verb, "ing", {}},
        {PartOfSpeech::Verb, "", {}},
    };
    for (const RuleCase& c : cases)
        EXPECT_EQ(detachedForms(c.part, c.word), c.forms) << c.word;
}

}  // namespace
}  // namespace lettrix::lexicon
