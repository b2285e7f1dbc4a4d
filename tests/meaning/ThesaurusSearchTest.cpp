// The search by meaning in a mythes thesaurus, on tiny thesauri of the
// same format: its terms, its broader terms, its head word first.
#include "meaning/ThesaurusSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace lettrix::meaning {
namespace {

// Opens tiny thesauri from the fixtures folder and checks which words thesaurusRelated gives for a
// typed text, with what reason and in what order. thesaurus() opens one by name, and ranked()
// turns a result into a list by score so that tests can compare closeness. The last tests leave
// the search aside and read damaged, malformed or missing thesauri directly.
const std::filesystem::path kThesauri = std::filesystem::path(LETTRIX_FIXTURES_DIR) / "thesaurus";

lexicon::MythesThesaurus thesaurus(const char* name) {
    std::string error;
    std::optional<lexicon::MythesThesaurus> opened =
        lexicon::MythesThesaurus::open(kThesauri / name, error);
    // ASSERT can't be used in a function that returns a value, so the failure is recorded and a
    // thesaurus of just an encoding line is returned; the test goes on without reading an empty
    // optional.
    if (!opened) ADD_FAILURE() << error;
    return opened ? std::move(*opened) : lexicon::MythesThesaurus::fromText("UTF-8\n");
}

// The words, closest first (ties alphabetically, for a stable answer).
std::vector<std::string> ranked(const RelatedWords& related) {
    std::vector<std::pair<std::string, double>> words;
    for (const auto& [word, relatedness] : related)
        words.emplace_back(word, relatedness.score);
    std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    std::vector<std::string> names;
    for (const auto& word : words)
        names.push_back(word.first);
    return names;
}

TEST(ThesaurusSearch, FindsTheEntrysTermsAndTheEntriesThatListIt) {
    const auto fr = thesaurus("th_fr_test");
    const RelatedWords related = thesaurusRelated(fr, *text::languageNamed("fr"), "hibou");
    EXPECT_EQ(related.at("chouette").reason, "synonym of hibou");
    EXPECT_TRUE(related.contains("hulotte"));
    EXPECT_TRUE(related.contains("sombre"));
    EXPECT_TRUE(related.contains("rapace"));  // its entry lists hibou
    EXPECT_FALSE(related.contains("hibou"));  // not the text's own word
    EXPECT_FALSE(related.contains("faucon"));
}

TEST(ThesaurusSearch, TheHeadWordOfADefinitionWeighsMost) {
    const auto fr = thesaurus("th_fr_test");
    const std::vector<std::string> order =
        ranked(thesaurusRelated(fr, *text::languageNamed("fr"), "Oiseau de nuit"));
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 2),
              (std::vector<std::string>{"passereau", "volatile"}));
}

TEST(ThesaurusSearch, AWholeTextThatIsAnEntryComesFirst) {
    const auto fr = thesaurus("th_fr_test");
    EXPECT_EQ(ranked(thesaurusRelated(fr, *text::languageNamed("fr"), "pomme de terre")).front(),
              "patate");
}

TEST(ThesaurusSearch, WordsAreFiledByTheirLettersToo) {
    const auto fr = thesaurus("th_fr_test");
    const RelatedWords related = thesaurusRelated(fr, *text::languageNamed("fr"), "nuit");
    // The word is filed twice, as spelled and by its letters without accents, so an answer can
    // match either form.
    EXPECT_TRUE(related.contains("ténèbres"));
    EXPECT_TRUE(related.contains("tenebres"));
}

TEST(ThesaurusSearch, GermanBroaderTermsBothWays) {
    const auto de = thesaurus("th_de_test");
    const RelatedWords related = thesaurusRelated(de, *text::languageNamed("de"), "Geld");
    // Words are keyed in lower case, while the reason repeats the text as it was typed, Geld with
    // its capital.
    EXPECT_EQ(related.at("kapital").reason, "synonym of Geld");
    EXPECT_EQ(related.at("zaster").reason, "synonym of Geld");  // the note dropped
    EXPECT_EQ(related.at("zahlungsmittel").reason, "a broader term of Geld");
    EXPECT_EQ(related.at("münze").reason, "a kind of Geld");
    EXPECT_GT(related.at("kapital").score, related.at("zahlungsmittel").score);
}

TEST(ThesaurusSearch, ALatin1ThesaurusIsReadAsUtf8) {
    const auto es = thesaurus("th_es_test");
    const RelatedWords related = thesaurusRelated(es, *text::languageNamed("es"), "niño");
    EXPECT_TRUE(related.contains("pequeño"));
    // \xF1 is ñ as one Latin-1 byte, where UTF-8 takes two. Unlike the accented letters of
    // ténèbres, it isn't reduced to a plain one.
    EXPECT_TRUE(related.contains("peque\xF1o"));  // by its letters, ñ one letter
}

TEST(MythesThesaurus, ADamagedEntryIsReadAsFarAsItGoes) {
    const auto fr = thesaurus("th_fr_test");
    // "cassé|9" promises nine meanings and the file ends after one.
    const std::vector<lexicon::ThesaurusTerm> terms = fr.termsOf("cassé");
    ASSERT_EQ(terms.size(), 1u);
    EXPECT_EQ(terms[0].text, "brisé");
    // In turn: no text, no entries, an entry without a word, a meaning count that is no number,
    // and a count of one with no meaning after it. Nothing is asked of the result, just that no
    // exception is thrown.
    for (const char* text : {"", "UTF-8", "UTF-8\n|3\n", "UTF-8\nmot|x\n(a)|", "UTF-8\nmot|1\n"})
        EXPECT_NO_THROW(lexicon::MythesThesaurus::fromText(text).termsOf("mot"));
}

TEST(MythesThesaurus, AMissingFileSaysWhich) {
    std::string error;
    EXPECT_FALSE(lexicon::MythesThesaurus::open(kThesauri / "none", error));
    // open() takes the path without an extension; the .dat in the message is its own addition.
    EXPECT_NE(error.find("none.dat"), std::string::npos);
}

}  // namespace
}  // namespace lettrix::meaning
