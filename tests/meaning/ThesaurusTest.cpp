// The thesaurus read from files in libaiksaurus's format: a tiny one written
// here, term by term. Its words come after WordNet's, in their own order;
// a damaged file is refused by name; without the files nothing changes.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meaning/GlossIndex.h"
#include "meaning/MeaningSearch.h"
#include "meaning/Thesaurus.h"
#include "tests/support/TestFiles.h"

namespace lettrix::meaning {
namespace {

void appendNumber(std::string& bytes, std::uint16_t number) {
    bytes += static_cast<char>(number >> 8);
    bytes += static_cast<char>(number & 0xff);
}

// Terms in the file's order (folded letters), each with its meanings; each
// meaning as the terms that name it, then all of its terms.
struct TinyThesaurus {
    std::vector<std::pair<std::string, std::vector<std::uint16_t>>> terms;
    std::vector<std::vector<std::uint16_t>> meanings;

    std::string words() const {
        std::string bytes;
        for (const auto& [text, numbers] : terms) {
            bytes += text;
            bytes += '\0';
            for (const std::uint16_t n : numbers)
                appendNumber(bytes, n);
            appendNumber(bytes, 0xffff);
        }
        return bytes;
    }
    std::string meaningBytes() const {
        std::string bytes;
        for (const auto& numbers : meanings) {
            for (const std::uint16_t n : numbers)
                appendNumber(bytes, n);
            appendNumber(bytes, 0xffff);
        }
        return bytes;
    }
};

// 0 big, 1 colossal, 2 great, 3 huge, 4 lion, 5 Mercury, 6 mercury,
// 7 quicksilver, 8 sizable, 9 tiger.
// Meaning 0 "huge, great": big colossal great huge sizable; meaning 1
// "great, big": big great sizable; meaning 2: mercury quicksilver;
// meaning 3 "lion": lion tiger.
TinyThesaurus tiny() {
    return {{{"big", {1, 0}},
             {"colossal", {0}},
             {"great", {0, 1}},
             {"huge", {0}},
             {"lion", {3}},
             {"Mercury", {2}},
             {"mercury", {2}},
             {"quick:silver", {2}},
             {"sizable", {0, 1}},
             {"tiger", {3}}},
            {{3, 2, 0, 1, 2, 3, 8}, {2, 0, 0, 2, 8}, {7, 6, 5, 6, 7}, {4, 9, 4, 9}}};
}

std::optional<Thesaurus> parsed(const TinyThesaurus& t, std::string& damage) {
    return Thesaurus::parse(t.words(), t.meaningBytes(), damage);
}

TEST(Thesaurus, GivesTheTermsOfAWordsMeaningsClosestFirst) {
    std::string damage;
    const auto thesaurus = parsed(tiny(), damage);
    ASSERT_TRUE(thesaurus.has_value()) << damage;
    const auto found = thesaurus->related("big");
    std::vector<std::string> words;
    for (const auto& [word, closeness] : found) {
        words.push_back(word);
        EXPECT_GT(closeness, 0);
        EXPECT_LE(closeness, 1);
    }
    // great names both meanings; sizable shares both; huge and colossal
    // share only the larger one, huge naming it.
    EXPECT_EQ(words, (std::vector<std::string>{"great", "sizable", "huge", "colossal"}));
    EXPECT_EQ(found.front().second, 1.0);

    // Blanks as the file writes them, capitals folded, both spellings of
    // a term read as one.
    const auto metal = thesaurus->related("mercury");
    ASSERT_EQ(metal.size(), 1u);
    EXPECT_EQ(metal[0].first, "quick silver");
    EXPECT_EQ(thesaurus->related("quick silver")[0].first, "mercury");
    EXPECT_TRUE(thesaurus->related("absent").empty());
}

struct Damage {
    const char* name;
    std::function<void(TinyThesaurus&)> apply;
    const char* file;
};

const Damage kDamages[] = {
    {"TermMeaningOutOfRange", [](TinyThesaurus& t) { t.terms[0].second.push_back(4); },
     "words.dat"},
    {"MeaningTermOutOfRange", [](TinyThesaurus& t) { t.meanings[3].push_back(10); },
     "meanings.dat"},
    {"TermsOutOfOrder", [](TinyThesaurus& t) { std::swap(t.terms[0], t.terms[1]); }, "words.dat"},
    {"EmptyTerm", [](TinyThesaurus& t) { t.terms[0].first.clear(); }, "words.dat"},
    {"ControlByteInATerm", [](TinyThesaurus& t) { t.terms[0].first = "b\x01g"; }, "words.dat"},
    {"LongTerm", [](TinyThesaurus& t) { t.terms[0].first = "a" + std::string(80, 'b'); },
     "words.dat"},
    {"MeaningWithoutItsNames", [](TinyThesaurus& t) { t.meanings[3] = {4}; }, "meanings.dat"},
};

TEST(Thesaurus, ADamagedFileIsRefusedByName) {
    for (const Damage& d : kDamages) {
        TinyThesaurus t = tiny();
        d.apply(t);
        std::string damage;
        EXPECT_FALSE(parsed(t, damage)) << d.name;
        EXPECT_EQ(damage, d.file) << d.name;
    }
    // Cut anywhere, neither file gives a thesaurus that reads past its end.
    const TinyThesaurus t = tiny();
    for (std::size_t cut = 0; cut < t.words().size(); ++cut) {
        std::string damage;
        if (auto cutShort = Thesaurus::parse(t.words().substr(0, cut), t.meaningBytes(), damage))
            for (const char* word : {"big", "tiger", "mercury"})
                cutShort->related(word);
    }
    for (std::size_t cut = 0; cut < t.meaningBytes().size(); ++cut) {
        std::string damage;
        EXPECT_FALSE(Thesaurus::parse(t.words(), t.meaningBytes().substr(0, cut), damage));
    }
}

TEST(Thesaurus, LoadsFromItsFolderAndSaysNothingWithoutIt) {
    testing::TempDir dir;
    const ThesaurusLoad none = Thesaurus::load(dir.path() / "absent");
    EXPECT_FALSE(none.thesaurus);
    EXPECT_TRUE(none.damage.empty());

    const TinyThesaurus t = tiny();
    dir.write("words.dat", t.words());
    dir.write("meanings.dat", t.meaningBytes());
    const ThesaurusLoad load = Thesaurus::load(dir.path());
    ASSERT_TRUE(load.thesaurus) << load.damage;
    EXPECT_EQ(load.thesaurus->size(), t.terms.size());

    dir.write("meanings.dat", t.meaningBytes().substr(1));
    const ThesaurusLoad damaged = Thesaurus::load(dir.path());
    EXPECT_FALSE(damaged.thesaurus);
    EXPECT_NE(damaged.damage.find((dir.path() / "meanings.dat").string()), std::string::npos)
        << damaged.damage;
}

// With the WordNet of the forms' tests: "lion" reaches tiger through WordNet
// (big cat); the thesaurus adds nothing before WordNet's weakest word.
TEST(Thesaurus, ItsWordsComeAfterWordNetsInTheirOwnOrder) {
    auto open = lexicon::WordNet::open(testing::fixture("meaning-forms"));
    ASSERT_NE(open.wordnet, nullptr) << open.error;
    std::string damage;
    const auto thesaurus = parsed(tiny(), damage);
    ASSERT_TRUE(thesaurus);
    const RelatedWords plain = MeaningSearch(*open.wordnet, nullptr).related("big");
    const RelatedWords both =
        MeaningSearch(*open.wordnet, nullptr, nullptr, &*thesaurus).related("big");
    double weakest = 1;
    for (const auto& [word, related] : plain) {
        ASSERT_TRUE(both.contains(word)) << word;
        EXPECT_EQ(both.at(word).score, related.score) << word;
        EXPECT_EQ(both.at(word).reason, related.reason) << word;
        weakest = std::min(weakest, related.score);
    }
    ASSERT_TRUE(both.contains("huge"));
    EXPECT_EQ(both.at("huge").reason, "in the thesaurus with big");
    for (const char* word : {"great", "huge", "sizable", "colossal"})
        EXPECT_LT(both.at(word).score, weakest) << word;
    EXPECT_GT(both.at("great").score, both.at("sizable").score);
    EXPECT_GT(both.at("sizable").score, both.at("huge").score);
    EXPECT_GT(both.at("huge").score, both.at("colossal").score);
}

// "ocean movement": WordNet has tide and wave alike as kinds of movement;
// the thesaurus puts tide beside ocean, which lifts it above wave, though
// its reason stays WordNet's. A word the thesaurus puts only beside the
// word that already reaches it gains nothing.
TEST(Thesaurus, ItConfirmsAWordWordNetReachesFromAnotherWordOfTheText) {
    auto open = lexicon::WordNet::open(testing::fixture("meaning-forms"));
    ASSERT_NE(open.wordnet, nullptr) << open.error;
    std::string damage;
    const TinyThesaurus oceanTide{{{"movement", {1}}, {"ocean", {0}}, {"tide", {0}}, {"wave", {1}}},
                                  {{1, 2, 1, 2}, {0, 3, 0, 3}}};
    const auto thesaurus = parsed(oceanTide, damage);
    ASSERT_TRUE(thesaurus) << damage;
    const RelatedWords plain = MeaningSearch(*open.wordnet, nullptr).related("ocean movement");
    const RelatedWords both =
        MeaningSearch(*open.wordnet, nullptr, nullptr, &*thesaurus).related("ocean movement");
    ASSERT_TRUE(plain.contains("tide") && plain.contains("wave"));
    EXPECT_DOUBLE_EQ(plain.at("tide").score, plain.at("wave").score);
    EXPECT_GT(both.at("tide").score, both.at("wave").score);
    EXPECT_EQ(both.at("tide").reason, plain.at("tide").reason);
    EXPECT_DOUBLE_EQ(both.at("wave").score, plain.at("wave").score);
}

// "walk slowly" is no entry of WordNet's, but a term of the thesaurus's,
// beside amble: the whole text is asked about too, and weighs as an entry.
TEST(Thesaurus, TheWholeTextIsAskedAboutWhereOnlyTheThesaurusHasIt) {
    auto open = lexicon::WordNet::open(testing::fixture("meaning-forms"));
    ASSERT_NE(open.wordnet, nullptr) << open.error;
    std::string damage;
    const TinyThesaurus walkSlowly{{{"amble", {0}}, {"walk:slowly", {0}}}, {{1, 0, 0, 1}}};
    const auto thesaurus = parsed(walkSlowly, damage);
    ASSERT_TRUE(thesaurus) << damage;
    const RelatedWords found =
        MeaningSearch(*open.wordnet, nullptr, nullptr, &*thesaurus).related("walk slowly");
    ASSERT_TRUE(found.contains("amble"));
    EXPECT_EQ(found.at("amble").reason, "in the thesaurus with walk slowly");
    ASSERT_TRUE(found.contains("stroll"));  // WordNet's, a kind of walk
    EXPECT_LT(found.at("amble").score, found.at("stroll").score);
}

// "wildest": the thesaurus has fierce beside wild, and gives it no part of
// speech; it takes the definition's form as WordNet's words do, and stays
// below them.
TEST(Thesaurus, ItsWordsTakeTheDefinitionsForm) {
    auto open = lexicon::WordNet::open(testing::fixture("meaning-forms"));
    ASSERT_NE(open.wordnet, nullptr) << open.error;
    std::string damage;
    const TinyThesaurus wildFierce{{{"fierce", {0}}, {"wild", {0}}}, {{1, 0, 0, 1}}};
    const auto thesaurus = parsed(wildFierce, damage);
    ASSERT_TRUE(thesaurus) << damage;
    const RelatedWords found =
        MeaningSearch(*open.wordnet, nullptr, nullptr, &*thesaurus).related("wildest");
    ASSERT_TRUE(found.contains("fiercest"));
    EXPECT_EQ(found.at("fiercest").reason, "superlative of fierce, in the thesaurus with wild");
    ASSERT_TRUE(found.contains("untamed"));  // WordNet's, similar to wild
    for (const auto& [word, related] : found)
        if (related.reason.find("thesaurus") == std::string::npos) {
            EXPECT_LT(found.at("fiercest").score, related.score) << word;
        }
    EXPECT_GT(found.at("fiercest").score, found.contains("fierce") ? found.at("fierce").score : 0);
}

}  // namespace
}  // namespace lettrix::meaning
