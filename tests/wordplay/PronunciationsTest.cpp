/*
 * Checks how a pronouncing dictionary is read, how words that sound alike are looked up in it, and
 * how the filter for sound-alikes uses it. Reading a file gives either a dictionary or an error
 * line, so the tests assert success before they dereference the result. Some tests read the
 * fixture file, while others parse a few lines given in place to keep the phonemes in sight. The
 * last test goes through the request, as a whole run would.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lexicon/Pronunciations.h"
#include "wordplay/SoundsLike.h"
#include "wordplay/WordplayFilters.h"

namespace lettrix {
namespace {

// Its directory also serves the failure cases, which ask for a name that should not exist there.
const std::filesystem::path kFixture =
    std::filesystem::path(LETTRIX_FIXTURES_DIR) / "pronunciations.dict";

using Words = std::vector<std::string>;

TEST(Pronunciations, HomophonesShareAPronunciationWhateverTheStress) {
    const lexicon::PronunciationsRead read = lexicon::Pronunciations::read(kFixture);
    ASSERT_TRUE(read.ok()) << read.error;
    const lexicon::Pronunciations& dictionary = *read.pronunciations;
    struct Case {
        const char* word;
        Words alike;
    };
    // Sounding alike does not carry over: "read" matches both "reed" and "red" through its two
    // pronunciations, but "red" matches "read" only. The lists are compared in order, and a word
    // is not listed among its own homophones.
    const Case cases[] = {
        {"sale", {"sail"}},
        {"SAIL", {"sale"}},
        {"read", {"reed", "red"}},  // both of its pronunciations
        {"red", {"read"}},
        {"loan", {"lone"}},  // the stress digit dropped
        {"sails", {}},
        {"unknown", {}},
        {"nosound", {}},  // a line with no phonemes is no entry
    };
    for (const Case& c : cases)
        EXPECT_EQ(dictionary.homophones(c.word), c.alike) << c.word;
    // An empty list of homophones alone would not prove this, since "sails" gets one too.
    EXPECT_FALSE(dictionary.contains("nosound"));
}

TEST(Pronunciations, ReadForSomeWordsKeepsTheirHomophonesOnly) {
    const std::vector<std::string> wanted = {"read", "lone"};
    // The words wanted are passed by pointer; without that argument, as in the test above, the
    // whole file is read.
    const lexicon::PronunciationsRead read = lexicon::Pronunciations::read(kFixture, &wanted);
    ASSERT_TRUE(read.ok()) << read.error;
    const lexicon::Pronunciations& some = *read.pronunciations;
    EXPECT_EQ(some.homophones("read"), (Words{"reed", "red"}));
    EXPECT_EQ(some.homophones("loan"), (Words{"lone"}));  // it sounds like a wanted word
    // Neither "sale" nor its homophone "sail" was asked for, so the entry is left out and the
    // lookup below finds nothing.
    EXPECT_FALSE(some.contains("sale"));
    EXPECT_EQ(some.homophones("sale"), Words{});
}

TEST(Pronunciations, AMissingOrBinaryFileIsAnErrorLine) {
    const lexicon::PronunciationsRead missing =
        lexicon::Pronunciations::read(kFixture.parent_path() / "no-such.dict");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("cannot read"), std::string::npos);
    // The length is given because the text holds a zero byte; built from the literal alone, the
    // string would end after "a".
    const lexicon::Pronunciations parsed = lexicon::Pronunciations::parse(std::string("a\0b", 3));
    EXPECT_EQ(parsed.size(), 0u);
}

TEST(SoundsLikeFilter, KeepsTheWordsThatSoundAlike) {
    // "sale" and "sail" have the same phonemes, while "sell" differs in its vowel alone, EH
    // against EY, and so must not match.
    const lexicon::Pronunciations dictionary =
        lexicon::Pronunciations::parse("sale S EY L\nsail S EY L\nsell S EH L\n");
    const wordplay::SoundsLikeFilter filter("Sale", dictionary);
    EXPECT_TRUE(filter.matches("sail"));
    EXPECT_TRUE(filter.matches("Sail"));
    // The word asked about is refused even though it was typed with a capital.
    EXPECT_FALSE(filter.matches("sale"));
    EXPECT_FALSE(filter.matches("sell"));
    EXPECT_EQ(filter.explain("sail"), "sounds like Sale");
    EXPECT_EQ(filter.name(), "--sounds-like \"Sale\"");
}

// --sounds-like reads only its word's entries of the dictionary, and
// without the dictionary the run stops with one line that names the package.
TEST(SoundsLikeFilter, IsMadeFromTheDictionaryOrSaysWhatIsMissing) {
    wordplay::WordplayRequest request;
    request.soundsLike = "sale";
    const wordplay::WordplayFilters made =
        wordplay::openWordplayFilters(request, nullptr, kFixture);
    ASSERT_TRUE(made.ok()) << made.error;
    // One field of the request is set, so exactly one filter comes back.
    ASSERT_EQ(made.filters.size(), 1u);
    EXPECT_TRUE(made.filters.front()->matches("sail"));
    EXPECT_EQ(wordplay::joinedRelation(made.filters, "sail"), "sounds like sale");
    const wordplay::WordplayFilters missing =
        wordplay::openWordplayFilters(request, nullptr, kFixture.parent_path() / "no-such.dict");
    EXPECT_FALSE(missing.ok());
    // A failure hands back no filters at all, so a caller cannot go on with part of what was
    // asked.
    EXPECT_TRUE(missing.filters.empty());
    EXPECT_NE(missing.error.find("pocketsphinx-en-us"), std::string::npos) << missing.error;
    EXPECT_EQ(missing.error.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace lettrix
