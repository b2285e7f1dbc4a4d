// Definitions from the small database under tests/fixtures/wordnet (written
// by its make-fixture.py) and, where installed, from the real WordNet.
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lexicon/DefinitionText.h"
#include "lexicon/WordNet.h"
#include "tests/support/TestFiles.h"

namespace lettrix::lexicon {
namespace {

// Checks whole lookups, from opening a database folder to the formatted definition lines. A table
// of words runs against one shared fixture database, while tests that depend on lookup history or
// on absent files open their own instance or a copy. The last group repeats the main checks on an
// installed WordNet and is skipped where there is none. Opening yields either a database or an
// error text, so tests check the pointer before they use it.
std::filesystem::path fixtureDatabase() {
    return testing::fixture("wordnet");
}

// The static is opened on the first call and lives until the process ends, so the returned
// reference stays valid for every case. If opening fails there is nothing to refer to, so the
// error is recorded and the run aborted.
const WordNet& fixtureWordNet() {
    static const WordNetOpen open = WordNet::open(fixtureDatabase());
    if (!open.wordnet) {
        ADD_FAILURE() << open.error;
        std::abort();
    }
    return *open.wordnet;
}

// The name also becomes the test's suffix, so it must be unique in the table and hold only
// letters, digits and underscores, as GoogleTest requires.
struct DefineCase {
    const char* name;
    std::string word;
    std::size_t maxSenses;
    // partLine() of each part found, in order
    std::vector<std::string> parts;

    // Test output names the case instead of dumping its bytes.
    friend void PrintTo(const DefineCase& c, std::ostream* out) { *out << c.name; }
};

class DefineOnFixture : public ::testing::TestWithParam<DefineCase> {};

TEST_P(DefineOnFixture, GivesThePartsAndGlosses) {
    const DefineCase& c = GetParam();
    std::vector<std::string> lines;
    for (const PartDefinitions& part : fixtureWordNet().define(c.word, c.maxSenses))
        lines.push_back(partLine(part));
    // Comparing whole lists checks the number of parts, their order and their text at once; an
    // empty list means that no part may come back.
    EXPECT_EQ(lines, c.parts);
}

// The sense limit applies to each part, not to the total: "cat" with 1 still gives a noun and a
// verb line, and with 5 the noun line joins both of its glosses with a semicolon. Where no gloss
// can be read, as for "stale_pointer", the part is left out rather than returned empty.
INSTANTIATE_TEST_SUITE_P(
    Words, DefineOnFixture,
    ::testing::Values(
        DefineCase{"NounAndVerb",
                   "cat",
                   1,
                   {"(n.) a feline mammal", "(v.) beat with a cat-o'-nine-tails"}},
        DefineCase{"AllSensesInOrder",
                   "cat",
                   5,
                   {"(n.) a feline mammal; an informal term for a youth or man",
                    "(v.) beat with a cat-o'-nine-tails"}},
        DefineCase{"RegularPluralAndThirdPerson",
                   "cats",
                   1,
                   {"(n.) a feline mammal", "(v.) beat with a cat-o'-nine-tails"}},
        DefineCase{"IrregularPlural", "geese", 1, {"(n.) web-footed migratory aquatic bird"}},
        DefineCase{"IrregularPast", "ran", 1, {"(v.) move fast by using one's feet"}},
        DefineCase{"RegularPast", "walked", 1, {"(v.) use one's feet to advance"}},
        DefineCase{
            "XesPlural", "boxes", 1, {"(n.) a (usually rectangular) container; may have a lid"}},
        DefineCase{"ExceptionWithSeveralBases",
                   "axes",
                   1,
                   {"(n.) a straight line about which a body rotates"}},
        DefineCase{"IrregularComparative", "bigger", 1, {"(adj.) above average in size"}},
        DefineCase{"RegularComparative", "taller", 1, {"(adj.) great in vertical dimension"}},
        DefineCase{"Adverb", "quickly", 1, {"(adv.) with rapid movements"}},
        DefineCase{"QuotesInsideTheDefinition",
                   "letter",
                   1,
                   {"(n.) the sign \"a\" or \"b\" written in a word"}},
        DefineCase{"UpperCaseInput",
                   "CAT",
                   1,
                   {"(n.) a feline mammal", "(v.) beat with a cat-o'-nine-tails"}},
        DefineCase{"SpacesAsUnderscores", "true cat", 1, {"(n.) a feline mammal"}},
        DefineCase{"WordWordNetLacks", "dog", 1, {}},
        DefineCase{"InflectionOfAWordItLacks", "dogs", 1, {}},
        DefineCase{"StaleSynsetOffsetGivesNoGloss", "stale_pointer", 1, {}},
        DefineCase{"NoSensesWanted", "cat", 0, {}}, DefineCase{"EmptyWord", "", 1, {}},
        DefineCase{"HeaderTextIsNoWord", "1", 1, {}}),
    [](const auto& test) { return std::string(test.param.name); });

// The index is searched in the file for a run's first words and in memory
// once a run has asked for many: both must give the same answers, for base
// forms, inflections, the header and words it lacks alike.
TEST(WordNetIndex, ManyLookupsAnswerAsTheFirstOnes) {
    // A fresh instance is needed, because the shared one may already have served many lookups, and
    // the first answers here must come from the file search.
    const WordNetOpen open = WordNet::open(fixtureDatabase());
    ASSERT_TRUE(open.wordnet) << open.error;
    const std::vector<std::string> words = {"cat", "cats",     "geese", "ran", "walked",  "axes",
                                            "CAT", "true cat", "dog",   "1",   "quickly", "zzz"};
    // Offsets are collected along with the texts, so a different synset with the same gloss would
    // still show. Each entry starts with its word, so an answer that moved from one word to
    // another cannot go unnoticed.
    const auto answers = [&] {
        std::vector<std::string> lines;
        for (const std::string& word : words) {
            for (const PartDefinitions& part : open.wordnet->define(word, 5))
                lines.push_back(word + ": " + partLine(part));
            for (const SynsetId& sense : open.wordnet->senses(word))
                lines.push_back(word + " @" + std::to_string(sense.offset));
        }
        return lines;
    };
    const std::vector<std::string> first = answers();
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    // The results are ignored; the calls only raise the lookup count. It has to stay above the
    // point where the index moves into memory, or the second round would search the file again.
    for (int i = 0; i < 100; ++i)
        open.wordnet->senses("cat");
    EXPECT_EQ(answers(), first);
}

TEST(WordNetOpen, MissingDatabaseIsAnErrorNamingTheFile) {
    testing::TempDir dir;
    const WordNetOpen open = WordNet::open(dir.path() / "nowhere");
    EXPECT_EQ(open.wordnet, nullptr);
    // With the whole folder absent, the noun index is the file that gets reported.
    EXPECT_NE(open.error.find((dir.path() / "nowhere" / "index.noun").string()), std::string::npos)
        << open.error;
    EXPECT_NE(open.error.find("No such file"), std::string::npos) << open.error;
}

TEST(WordNetOpen, EachIndexAndDataFileIsNeededButNotTheExceptionLists) {
    for (const char* needed : {"index.noun", "data.noun", "index.verb", "data.verb", "index.adj",
                               "data.adj", "index.adv", "data.adv"}) {
        // A new copy on each turn leaves exactly one file missing at a time, so the error can only
        // be about that one.
        testing::TempDir dir;
        std::filesystem::copy(fixtureDatabase(), dir.path(),
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove(dir.path() / needed);
        const WordNetOpen open = WordNet::open(dir.path());
        EXPECT_EQ(open.wordnet, nullptr) << needed;
        EXPECT_NE(open.error.find(needed), std::string::npos) << open.error;
    }
    testing::TempDir dir;
    std::filesystem::copy(fixtureDatabase(), dir.path(), std::filesystem::copy_options::recursive);
    for (const char* list : {"noun.exc", "verb.exc", "adj.exc", "adv.exc"})
        std::filesystem::remove(dir.path() / list);
    const WordNetOpen open = WordNet::open(dir.path());
    ASSERT_NE(open.wordnet, nullptr) << open.error;
    // "cats" is still resolved by the ending rules, while "geese" can be reached only through the
    // noun exception list and now gives nothing.
    EXPECT_EQ(definitionLine(open.wordnet->define("cats")),
              "(n.) a feline mammal; (v.) beat with a cat-o'-nine-tails");
    EXPECT_TRUE(open.wordnet->define("geese").empty());
}

TEST(WordNetOpen, DefaultDirectoryFollowsWnSearchDir) {
    const char* saved = std::getenv("WNSEARCHDIR");
    // The value is copied at once because setenv may invalidate the pointer from getenv.
    // Afterwards the pointer serves only to tell whether the variable was set.
    const std::string restore = saved ? saved : "";
    ::setenv("WNSEARCHDIR", "/some/where", 1);
    // The folder need not exist: the variable's value is returned as it is.
    EXPECT_EQ(defaultWordNetDirectory(), "/some/where");
    ::setenv("WNSEARCHDIR", "", 1);
    // An empty variable counts as unset.
    EXPECT_EQ(defaultWordNetDirectory(), "/usr/share/wordnet");
    ::unsetenv("WNSEARCHDIR");
    EXPECT_EQ(defaultWordNetDirectory(), "/usr/share/wordnet");
    // A variable that was absent at the start is already unset here. The checks above are EXPECTs,
    // so a failure still reaches this line and later tests see the old environment.
    if (saved) ::setenv("WNSEARCHDIR", restore.c_str(), 1);
}

// A few words checked against the installed database, whose exact wording
// these glosses are taken from.
class RealWordNet : public ::testing::Test {
  protected:
    // Runs anew for each test, so each opens its own database. Both the skip and a failed
    // assertion keep the test body from running, which is why wordnet() can dereference without a
    // check. A folder that has index.noun but lacks another needed file fails instead of being
    // skipped.
    void SetUp() override {
        const std::filesystem::path directory = "/usr/share/wordnet";
        if (!std::filesystem::exists(directory / "index.noun"))
            GTEST_SKIP() << "WordNet is not installed in " << directory
                         << " (Debian package wordnet-base); the fixture tests still ran";
        open_ = WordNet::open(directory);
        ASSERT_NE(open_.wordnet, nullptr) << open_.error;
    }
    const WordNet& wordnet() const { return *open_.wordnet; }

  private:
    WordNetOpen open_;
};

TEST_F(RealWordNet, DefinesBaseAndInflectedForms) {
    const std::string goose = definitionLine(wordnet().define("goose"));
    // Only the first 40 characters must agree; the lines may differ further on, where one form has
    // parts that the other lacks.
    EXPECT_EQ(definitionLine(wordnet().define("geese")).substr(0, 40), goose.substr(0, 40));
    EXPECT_NE(goose.find("(n.) web-footed long-necked"), std::string::npos) << goose;

    const auto ran = wordnet().define("ran");
    // Must stop the test, since front() on an empty vector is undefined.
    ASSERT_FALSE(ran.empty());
    EXPECT_EQ(partLine(ran.front()),
              "(v.) move fast by using one's feet, with one foot off the ground at any given time");

    const auto cats = wordnet().define("cats");
    ASSERT_GE(cats.size(), 2u);
    EXPECT_EQ(cats[0].part, PartOfSpeech::Noun);
    EXPECT_EQ(cats[1].part, PartOfSpeech::Verb);
    EXPECT_EQ(cats[0].glosses.front().substr(0, 14), "feline mammal ");
}

TEST_F(RealWordNet, FourPartsInOrderAndNoExamples) {
    const auto fast = wordnet().define("fast", 3);
    // Also keeps the index into order within its four entries in the loop below.
    ASSERT_EQ(fast.size(), 4u);
    const PartOfSpeech order[] = {PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective,
                                  PartOfSpeech::Adverb};
    for (std::size_t i = 0; i < fast.size(); ++i) {
        EXPECT_EQ(fast[i].part, order[i]);
        EXPECT_FALSE(fast[i].glosses.empty());
        EXPECT_LE(fast[i].glosses.size(), 3u);
        for (const std::string& gloss : fast[i].glosses) {
            EXPECT_FALSE(gloss.empty());
            // A semicolon followed by a quote is where examples begin, so none may be left in a
            // gloss.
            EXPECT_EQ(gloss.find("; \""), std::string::npos) << gloss;
            EXPECT_NE(gloss.back(), ' ') << gloss;
        }
    }
}

TEST_F(RealWordNet, FunctionWordsAndNonsenseHaveNothing) {
    // WordNet holds only nouns, verbs, adjectives and adverbs, so "the" and "of" are as unknown to
    // it as the made-up words.
    for (const char* word : {"the", "qzxv", "zzzzzzzz", "of"})
        EXPECT_TRUE(wordnet().define(word).empty()) << word;
}

}  // namespace
}  // namespace lettrix::lexicon
