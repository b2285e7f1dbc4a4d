// The table of synsets made at build time: it gives every record's lemmas
// and links as the data files do, a saved table is read back only with the
// database it was made from and only whole, and a search through it ranks
// exactly as a search through the records.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "meaning/MeaningSearch.h"
#include "meaning/SynsetTable.h"
#include "tests/support/TestFiles.h"

namespace lettrix::meaning {
namespace {

// Checks the synset table against the records it is built from. expectSameRecords walks the
// records and compares each with the table's entry, then the counts, so the table may hold no
// synset more. The fixture opens a copy of a small WordNet in a temporary folder; the tests
// compare a built table, a saved and reloaded one, files that must be turned down, and searches
// with and without a table.
void expectSameRecords(const lexicon::WordNet& wordnet, const SynsetTable& table) {
    std::size_t seen = 0;
    wordnet.forEachSynset([&](const lexicon::Synset& record) {
        ++seen;
        const auto tabled = table.synset(record.id);
        // A failed ASSERT ends just this call of the lambda, so the remaining records are still
        // compared. It has to come before tabled is dereferenced.
        ASSERT_TRUE(tabled.has_value()) << record.id.offset;
        EXPECT_EQ(tabled->words, record.words);
        ASSERT_EQ(tabled->links.size(), record.links.size());
        for (std::size_t i = 0; i < record.links.size(); ++i) {
            EXPECT_EQ(tabled->links[i].link, record.links[i].link);
            EXPECT_EQ(tabled->links[i].target, record.links[i].target);
        }
    });
    EXPECT_EQ(table.size(), seen);
}

class SynsetTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy(testing::fixture("meaning"), dir.path() / "wordnet");
        open = lexicon::WordNet::open(dir.path() / "wordnet");
        ASSERT_NE(open.wordnet, nullptr) << open.error;
    }
    std::filesystem::path saved(const SynsetTable& table, const std::string& name) {
        std::ostringstream out;
        table.save(out);
        return dir.write(name, out.str());
    }

    testing::TempDir dir;
    lexicon::WordNetOpen open;
};

TEST_F(SynsetTableTest, GivesEveryRecordsLemmasAndLinks) {
    const auto table = SynsetTable::build(*open.wordnet);
    ASSERT_TRUE(table.has_value());
    expectSameRecords(*open.wordnet, *table);
    EXPECT_FALSE(table->synset({lexicon::PartOfSpeech::Noun, 1}));  // no record starts there
    EXPECT_FALSE(table->synset({lexicon::PartOfSpeech::Adverb, 999999}));
}

TEST_F(SynsetTableTest, ASavedTableReadsBackOnlyWholeAndForTheSameDataFiles) {
    const auto file = saved(*SynsetTable::build(*open.wordnet), "synsets.bin");
    const auto loaded = SynsetTable::load(file, *open.wordnet);
    ASSERT_TRUE(loaded.has_value());
    expectSameRecords(*open.wordnet, *loaded);

    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        // Stream iterators keep blanks and line ends, and binary mode keeps the bytes
        // untranslated, so the copies below differ from the saved file just where they are meant
        // to.
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_FALSE(
        SynsetTable::load(dir.write("cut.bin", bytes.substr(0, bytes.size() - 1)), *open.wordnet));
    EXPECT_FALSE(SynsetTable::load(dir.write("longer.bin", bytes + "x"), *open.wordnet));
    EXPECT_FALSE(SynsetTable::load(dir.write("header.bin", bytes.substr(0, 60)), *open.wordnet));
    EXPECT_FALSE(SynsetTable::load(dir.path() / "missing.bin", *open.wordnet));

    // Another database: the data files' sizes no longer match.
    std::ofstream(dir.path() / "wordnet" / "data.noun", std::ios::app) << "\n";
    // With one byte added the folder still opens as a database, so what turns the table down is
    // the mismatch with the data files, not a failure to open them.
    const auto other = lexicon::WordNet::open(dir.path() / "wordnet");
    ASSERT_NE(other.wordnet, nullptr) << other.error;
    EXPECT_FALSE(SynsetTable::load(file, *other.wordnet));
}

TEST_F(SynsetTableTest, ASearchThroughTheTableRanksAsOneThroughTheRecords) {
    const auto table = SynsetTable::build(*open.wordnet);
    ASSERT_TRUE(table.has_value());
    const GlossIndex glosses = GlossIndex::build(*open.wordnet);
    const MeaningSearch byRecords(*open.wordnet, &glosses);
    // Both searches get the same index of definitions, so any difference between them comes from
    // where the lemmas and links are read.
    const MeaningSearch byTable(*open.wordnet, &glosses, &*table);
    for (const char* text : {"large body of water", "angry", "feline", "small dog", "walk"}) {
        const RelatedWords expected = byRecords.related(text);
        const RelatedWords found = byTable.related(text);
        ASSERT_EQ(found.size(), expected.size()) << text;
        for (const auto& [word, related] : expected) {
            ASSERT_TRUE(found.contains(word)) << text << ": " << word;
            // Scores are compared for exact equality, with no tolerance, so even a rounding
            // difference fails.
            EXPECT_EQ(found.at(word).score, related.score) << text << ": " << word;
            EXPECT_EQ(found.at(word).reason, related.reason) << text << ": " << word;
        }
    }
}

}  // namespace
}  // namespace lettrix::meaning
