// The search by meaning on a small linked WordNet: each relation it follows,
// named in the reason it gives, and the order of words it reaches by
// several paths.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meaning/GlossIndex.h"
#include "meaning/MeaningOrder.h"
#include "meaning/MeaningSearch.h"
#include "tests/support/TestFiles.h"

namespace lettrix::meaning {
namespace {

class LinkedWordNet : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        auto open = lexicon::WordNet::open(testing::fixture("meaning"));
        ASSERT_NE(open.wordnet, nullptr) << open.error;
        wordnet_ = std::move(open.wordnet);
        glosses_ = std::make_unique<GlossIndex>(GlossIndex::build(*wordnet_));
    }
    static void TearDownTestSuite() {
        glosses_.reset();
        wordnet_.reset();
    }

    static RelatedWords related(const std::string& text, bool withGlosses = true) {
        return MeaningSearch(*wordnet_, withGlosses ? glosses_.get() : nullptr).related(text);
    }

    // The words of `candidates` related to `text`, closest first.
    static std::vector<std::string> ranked(const std::string& text,
                                           std::vector<std::string_view> candidates) {
        const auto found = related(text);
        std::vector<std::string> order;
        for (const std::size_t i :
             orderByMeaning(candidates, found, [](std::string_view) { return 0; }))
            order.emplace_back(candidates[i]);
        return order;
    }

    static std::unique_ptr<lexicon::WordNet> wordnet_;
    static std::unique_ptr<GlossIndex> glosses_;
};

std::unique_ptr<lexicon::WordNet> LinkedWordNet::wordnet_;
std::unique_ptr<GlossIndex> LinkedWordNet::glosses_;

struct RelationCase {
    const char* name;
    const char* text;
    const char* word;
    const char* reason;
};

// One case for each kind of link, in each direction where it has one.
const RelationCase kRelations[] = {
    {"SameSynset", "cat", "true cat", "synonym of cat"},
    {"Narrower", "feline", "cat", "a kind of feline"},
    {"Broader", "cat", "feline", "broader than cat"},
    {"Part", "cat", "paw", "part of cat"},
    {"Whole", "paw", "cat", "has part paw"},
    {"SimilarAdjective", "angry", "irate", "similar to angry"},
    {"VerbGroup", "run", "hurry", "similar to run"},
    {"Derived", "angry", "anger", "related to angry"},
    {"Pertainym", "angrily", "angry", "related to angrily"},
    {"TwoStepsDown", "body of water", "tarn", "a kind of lake (a kind of body of water)"},
    {"DefinitionUses", "hydrosphere", "ocean", "its definition uses hydrosphere"},
    // The base form leads to the synsets, and the reason names it.
    {"InflectedText", "felines", "cat", "a kind of feline"},
    {"WholePhraseEntry", "the body of water", "ocean", "a kind of body of water"},
};

class Relations : public LinkedWordNet, public ::testing::WithParamInterface<RelationCase> {};

TEST_P(Relations, ReachTheWordWithItsReason) {
    const RelationCase& c = GetParam();
    const auto found = related(c.text);
    const auto word = found.find(c.word);
    ASSERT_NE(word, found.end()) << c.word << " not related to " << c.text;
    EXPECT_GT(word->second.score, 0);
    EXPECT_EQ(word->second.reason, c.reason);
}

INSTANTIATE_TEST_SUITE_P(Links, Relations, ::testing::ValuesIn(kRelations),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(LinkedWordNet, OppositesAndUnrelatedWordsAreLeftOut) {
    const auto found = related("angry");
    EXPECT_FALSE(found.contains("calm"));   // an antonym
    EXPECT_FALSE(found.contains("ocean"));  // nothing links it
    EXPECT_FALSE(found.contains("angry"));  // the text's own word
}

TEST_F(LinkedWordNet, TextsWithNothingToFollowRelateNothing) {
    for (const char* text : {"", "   ", "zzzz", "of the", "!!! ???", "\xff\xfe"})
        EXPECT_TRUE(related(text).empty()) << text;
}

TEST_F(LinkedWordNet, TheTextsOwnWordsAndTheirBaseFormsAreNoAnswer) {
    const auto found = related("Cats and lakes");
    for (const char* own : {"cat", "cats", "lake", "lakes"})
        EXPECT_FALSE(found.contains(own)) << own;
    EXPECT_TRUE(found.contains("tarn"));
}

TEST_F(LinkedWordNet, DefinitionsAreSearchedOnlyWithTheirIndex) {
    EXPECT_TRUE(related("hydrosphere", true).contains("ocean"));
    EXPECT_FALSE(related("hydrosphere", false).contains("ocean"));
}

// A word that narrows the head down is followed into the definitions of the
// synsets the head reaches, wherever it stands in them, and only there.
TEST_F(LinkedWordNet, ANarrowingWordCountsInTheDefinitionsOfWhatTheHeadReaches) {
    // The cat has a paw, and "soft" comes late in its definition ("...
    // having thick soft fur"), which does not use "paw".
    EXPECT_GT(related("soft paw").at("cat").score, related("paw").at("cat").score);
    // "land" comes late in the definitions of the lake and the sea, which a
    // paw does not reach.
    const auto found = related("land paw");
    EXPECT_FALSE(found.contains("lake"));
    EXPECT_FALSE(found.contains("sea"));
    EXPECT_TRUE(related("land").contains("lake"));
}

struct OrderCase {
    const char* name;
    const char* text;
    std::vector<std::string_view> candidates;
    std::vector<std::string> expected;
};

class Orders : public LinkedWordNet, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(Orders, CloserWordsComeFirst) {
    const OrderCase& c = GetParam();
    EXPECT_EQ(ranked(c.text, c.candidates), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ranking, Orders,
    ::testing::Values(
        // A synonym before a broader term before a part.
        OrderCase{"SynonymThenBroaderThenPart",
                  "cat",
                  {"paw", "feline", "true cat"},
                  {"true cat", "feline", "paw"}},
        // One step before two steps.
        OrderCase{"NearerLinksFirst", "body of water", {"tarn", "lake"}, {"lake", "tarn"}},
        // The ocean is large, a body, of water, and a kind of body of water:
        // related to every part of the text, it leads the sea (whose
        // definition uses them too, less early) and the lake.
        OrderCase{"SeveralPartsOfTheTextAddUp",
                  "large body of water",
                  {"lake", "sea", "ocean", "tarn", "paw"},
                  {"ocean", "sea", "lake", "tarn"}},
        // Candidates are matched case-folded; unrelated ones are dropped.
        OrderCase{"CaseFoldedAndFiltered", "feline", {"Cat", "paw", "thing"}, {"Cat", "paw"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(MeaningOrder, TiesGoByLevelThenByListOrder) {
    const RelatedWords related = {
        {"b", {1.0, ""}}, {"a", {1.0, ""}}, {"c", {2.0, ""}}, {"d", {1.0, ""}}};
    const std::vector<std::string_view> words = {"a", "b", "c", "d", "e"};
    const auto level = [](std::string_view w) { return w == "d" ? 10 : 20; };
    const auto order = orderByMeaning(words, related, level);
    EXPECT_EQ(order, (std::vector<std::size_t>{2, 3, 0, 1}));
}

}  // namespace
}  // namespace lettrix::meaning
