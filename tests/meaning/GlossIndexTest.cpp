// The index of definitions: what it files a definition's words under, and
// that a saved index is only used with the database it was made from.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "meaning/GlossIndex.h"
#include "tests/support/TestFiles.h"

namespace lettrix::meaning {
namespace {

using lexicon::PartOfSpeech;

std::vector<std::string> partsOf(const std::vector<GlossPosting>& postings) {
    std::vector<std::string> parts;
    for (const GlossPosting& p : postings)
        parts.push_back(std::to_string(static_cast<int>(p.synset.part)) + (p.leading ? "L" : "-"));
    return parts;
}

TEST(GlossIndex, FilesWordsUnderTheirBaseFormsAndMarksLeadingWords) {
    const auto open = lexicon::WordNet::open(testing::fixture("meaning"));
    ASSERT_NE(open.wordnet, nullptr) << open.error;
    const GlossIndex index = GlossIndex::build(*open.wordnet);
    // "feline mammal usually..." leads with feline; "felines" is filed as feline.
    EXPECT_EQ(partsOf(index.postings("feline")), std::vector<std::string>{"0L"});
    // "feeling or showing anger": the third content word, still leading;
    // "feeling or showing extreme anger": the fourth, no longer.
    EXPECT_EQ(partsOf(index.postings("anger")), (std::vector<std::string>{"2L", "2-"}));
    EXPECT_TRUE(index.postings("the").empty());   // glue is not filed
    EXPECT_TRUE(index.postings("cats").empty());  // only base forms are
    EXPECT_TRUE(index.postings("").empty());
    EXPECT_TRUE(index.postings("a b").empty());
    const auto ocean = open.wordnet->senses("ocean");
    const auto hydrosphere = index.postings("hydrosphere");
    ASSERT_EQ(hydrosphere.size(), 1u);
    EXPECT_EQ(hydrosphere.front().synset, ocean.front());
}

TEST(GlossIndex, ASavedIndexLoadsOnlyForTheSameDataFiles) {
    testing::TempDir dir;
    std::filesystem::copy(testing::fixture("meaning"), dir.path() / "wordnet");
    auto open = lexicon::WordNet::open(dir.path() / "wordnet");
    ASSERT_NE(open.wordnet, nullptr) << open.error;
    std::ostringstream saved;
    GlossIndex::build(*open.wordnet).save(saved);
    const auto file = dir.write("glosses.txt", saved.str());

    const auto loaded = GlossIndex::load(file, *open.wordnet);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(partsOf(loaded->postings("anger")), (std::vector<std::string>{"2L", "2-"}));

    EXPECT_FALSE(GlossIndex::load(dir.path() / "missing.txt", *open.wordnet));
    EXPECT_FALSE(GlossIndex::load(dir.write("garbage.txt", "\xff\x00 zz\n"), *open.wordnet));

    // Another database: the data files' sizes no longer match.
    std::ofstream(dir.path() / "wordnet" / "data.verb", std::ios::app) << "\n";
    open = lexicon::WordNet::open(dir.path() / "wordnet");
    ASSERT_NE(open.wordnet, nullptr) << open.error;
    EXPECT_FALSE(GlossIndex::load(file, *open.wordnet));
}

}  // namespace
}  // namespace lettrix::meaning
