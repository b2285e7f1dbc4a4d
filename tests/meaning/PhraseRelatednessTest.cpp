#include <gtest/gtest.h>

#include "meaning/MeaningOrder.h"
#include "meaning/PhraseRelatedness.h"

namespace lettrix::meaning {
namespace {

constexpr unsigned kNoun = partBit(lexicon::PartOfSpeech::Noun);

// "place to swim": pool is a kind of place, swimming derived from swim,
// and the thesaurus alone gives spot.
const RelatedWords kRelated = {
    {"pool", {0.8, "a kind of place", kNoun}},
    {"swimming", {0.4, "related to swim", kNoun}},
    {"spot", {0.1, "in the thesaurus with place", 0}},
    {"car pool", {0.9, "its own link", kNoun}},
};

TEST(PhraseRelatedness, APhraseScoresThroughItsWords) {
    struct Case {
        const char* word;
        bool related;
        const char* reason;
    } const cases[] = {
        {"swimming pool", true, "its word pool: a kind of place"},
        {"Swimming-Pool", true, "its word pool: a kind of place"},
        {"typing pool", true, "its word pool: a kind of place"},
        {"car pool", true, "its own link"},  // its own relatedness, not its words'
        {"swimming hole", false, ""},        // the head word is not related
        {"beauty spot", false, ""},          // only the thesaurus has the head word
        {"diving", false, ""},               // a single word is only itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const auto found = relatednessOf(c.word, kRelated);
        ASSERT_EQ(found.has_value(), c.related);
        if (found) {
            EXPECT_EQ(found->reason, c.reason);
        }
    }
}

TEST(PhraseRelatedness, AnotherRelatedWordAddsButNeverOutranksTheWordsOwnLinks) {
    const auto swimming = relatednessOf("swimming pool", kRelated);
    const auto typing = relatednessOf("typing pool", kRelated);
    ASSERT_TRUE(swimming && typing);
    EXPECT_GT(swimming->score, typing->score);
    EXPECT_LT(swimming->score, kRelated.at("pool").score);
    const std::vector<std::string_view> words = {"typing pool", "swimming pool", "diving", "pool"};
    const auto order = orderByMeaning(words, kRelated, [](std::string_view) { return 0; });
    EXPECT_EQ(order, (std::vector<std::size_t>{3, 1, 0}));
}

}  // namespace
}  // namespace lettrix::meaning
