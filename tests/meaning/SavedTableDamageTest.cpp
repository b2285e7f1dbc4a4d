// The tables the build saves beside the programs, damaged after their header:
// each damage is refused when the file is loaded, told once by the file's
// name (never by WordNet's folder), and the search goes on with the words
// WordNet's own records give.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lexicon/Lexicon.h"
#include "meaning/GlossIndex.h"
#include "meaning/MeaningLexicon.h"
#include "meaning/MeaningSearch.h"
#include "meaning/SynsetTable.h"
#include "tests/support/TestFiles.h"

namespace lettrix::meaning {
namespace {

// Builds a synset table and an index of definitions from a small WordNet, damages copies of their
// bytes, and searches through MeaningLexicon with the result. numberAt and setNumber read and
// write the table's little-endian numbers at offsets TableLayout works out; GlossParts takes the
// text index apart and joins it again. The fixture keeps the undamaged bytes and the words
// WordNet's links alone give, against which damaged runs are held. Damage is either refused on
// load or noticed while terms are read.
std::uint32_t numberAt(const std::string& bytes, std::size_t at) {
    unsigned char b[4];
    std::memcpy(b, bytes.data() + at, 4);
    return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
           std::uint32_t{b[3]} << 24;
}

// Overwrites four bytes in place, lowest byte first, so the file keeps its length and every
// section its offset. The value 258 is written as 02 01 00 00.
void setNumber(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xffu);
}

// Where the sections of a saved synset table start, in bytes.
struct TableLayout {
    // Needs a whole table: the counts are read from the first twelve bytes after the header line,
    // and each later section starts where the one before it ends.
    explicit TableLayout(const std::string& bytes) : body(bytes.find('\n') + 1) {
        synsets = numberAt(bytes, body);
        words = numberAt(bytes, body + 4);
        links = numberAt(bytes, body + 8);
        partStarts = body + 16;
        rows = partStarts + 20;
        // A row is three numbers, twelve bytes, and one closing row follows the synsets' own: 10
        // synsets take 132 bytes. Widening to size_t first keeps the product from wrapping at 32
        // bits.
        wordStarts = rows + 12 * (std::size_t{synsets} + 1);
        linkValues = wordStarts + 4 * std::size_t{words};
        pool = linkValues + 4 * std::size_t{links};
    }
    std::size_t body;
    std::uint32_t synsets, words, links;
    std::size_t partStarts, rows, wordStarts, linkValues, pool;
};

struct TableDamage {
    const char* name;
    std::function<void(std::string&, const TableLayout&)> apply;
};

// Each entry leaves the number of bytes as it was, so the refusal has to come from what the
// sections hold, not from the file's length.
const TableDamage kTableDamages[] = {
    {"PoolWithoutNul",
     [](std::string& b, const TableLayout& t) {
         for (std::size_t i = t.pool; i < b.size(); ++i)
             if (b[i] == '\0') b[i] = 'x';
     }},
    {"PoolLastNulGone", [](std::string& b, const TableLayout&) { b.back() = 'x'; }},
    {"EmptyLemma", [](std::string& b, const TableLayout& t) { b[t.pool] = '\0'; }},
    {"PartStartsOutOfOrder",
     [](std::string& b, const TableLayout& t) { setNumber(b, t.partStarts + 4, t.synsets + 1); }},
    {"PartStartsShifted",
     [](std::string& b, const TableLayout& t) { setNumber(b, t.partStarts + 4, 0); }},
    {"FirstPartStartsLate",
     [](std::string& b, const TableLayout& t) { setNumber(b, t.partStarts, 1); }},
    {"RowOffsetsOutOfOrder",
     [](std::string& b, const TableLayout& t) { setNumber(b, t.rows + 12, 0); }},
    {"RowWordsRunBackwards",
     [](std::string& b, const TableLayout& t) { setNumber(b, t.rows + 12 + 4, t.words); }},
    {"ClosingRowWrong",
     [](std::string& b, const TableLayout& t) {
         // The closing row sits at index synsets, after the last real row; + 8 reaches its third
         // number, here made one less than the count of links.
         setNumber(b, t.rows + 12 * std::size_t{t.synsets} + 8, t.links - 1);
     }},
    {"WordInsideALemma",
     [](std::string& b, const TableLayout& t) { setNumber(b, t.wordStarts, 1); }},
    {"WordBeyondThePool",
     [](std::string& b, const TableLayout& t) {
         setNumber(b, t.wordStarts, static_cast<std::uint32_t>(b.size() - t.pool));
     }},
};

class DamagedSavedFiles : public ::testing::Test {
  protected:
    // Works on a copy of the fixture's files, since one test empties them. A failed ASSERT here
    // keeps the test body from running, so the tests may use open.wordnet without asking.
    void SetUp() override {
        std::filesystem::copy(testing::fixture("meaning"), dir.path() / "wordnet");
        open = lexicon::WordNet::open(dir.path() / "wordnet");
        ASSERT_NE(open.wordnet, nullptr) << open.error;
        std::ostringstream table, glosses;
        SynsetTable::build(*open.wordnet)->save(table);
        GlossIndex::build(*open.wordnet).save(glosses);
        tableBytes = table.str();
        glossBytes = glosses.str();
        // No index, table or thesaurus is passed, so this is what the links in WordNet's own
        // records give, the measure for the damaged runs.
        expected = MeaningSearch(*open.wordnet, nullptr).related(kText);
    }

    // The search of kText through MeaningLexicon with these saved files,
    // and what it told.
    struct Outcome {
        RelatedWords related;
        std::vector<std::string> warnings;
        bool searchesDefinitions = false;
    };
    // Writes both files under fixed names, replacing those of an earlier call, and opens a fresh
    // lexicon so that nothing one run found carries into the next.
    Outcome searchWith(const std::string& table, const std::string& glosses) {
        const MeaningFiles files{dir.write("wordnet-glosses.txt", glosses),
                                 dir.write("wordnet-synsets.bin", table),
                                 dir.path() / "no-thesaurus"};
        lexicon::Lexicon lexicon(dir.path() / "no-commonness.txt", dir.path() / "wordnet");
        MeaningLexicon meanings(lexicon, files);
        // Braces evaluate left to right, and the order matters: related() has to run first,
        // because damage can come to light during the search, and takeWarnings() then collects
        // what it told.
        Outcome outcome{*meanings.related(kText), meanings.takeWarnings(),
                        meanings.searchesDefinitions()};
        const auto more = meanings.takeWarnings();  // told once
        EXPECT_TRUE(more.empty());
        EXPECT_TRUE(lexicon.wordnet()->takeWarning().empty());  // WordNet is not blamed
        return outcome;
    }

    static constexpr const char* kText = "large body of water";
    testing::TempDir dir;
    lexicon::WordNetOpen open;
    std::string tableBytes, glossBytes;
    RelatedWords expected;
};

TEST_F(DamagedSavedFiles, WholeFilesAreTakenWithoutAWord) {
    const Outcome outcome = searchWith(tableBytes, glossBytes);
    EXPECT_TRUE(outcome.warnings.empty());
    EXPECT_TRUE(outcome.searchesDefinitions);
}

TEST_F(DamagedSavedFiles, ADamagedSynsetTableIsRefusedAndTheRecordsAreRead) {
    // An index with a foreign first line is passed over without a warning, so the one warning
    // expected below is the table's, and definitions add no words to the comparison.
    const std::string glosses = "not an index of this database\n";  // links only
    for (const TableDamage& damage : kTableDamages) {
        std::string bytes = tableBytes;
        damage.apply(bytes, TableLayout(bytes));
        // Guards against a damage that writes the value already there, which would test a whole
        // file.
        ASSERT_NE(bytes, tableBytes) << damage.name;
        bool damaged = false;
        EXPECT_FALSE(SynsetTable::load(dir.write("t.bin", bytes), *open.wordnet, damaged))
            << damage.name;
        EXPECT_TRUE(damaged) << damage.name;

        const Outcome outcome = searchWith(bytes, glosses);
        ASSERT_EQ(outcome.warnings.size(), 1u) << damage.name;
        EXPECT_NE(outcome.warnings[0].find("wordnet-synsets.bin"), std::string::npos)
            << outcome.warnings[0];
        // Equal size and every expected word present together mean the same set of words; scores
        // are not compared.
        EXPECT_EQ(outcome.related.size(), expected.size()) << damage.name;
        for (const auto& [word, related] : expected)
            EXPECT_TRUE(outcome.related.contains(word)) << damage.name << ": " << word;
    }
}

// Every link, checked as its synset is read.
TEST_F(DamagedSavedFiles, ALinkToNoSynsetIsToldWhenRead) {
    std::string bytes = tableBytes;
    const TableLayout t(bytes);
    for (std::size_t l = 0; l < t.links; ++l) {
        const std::size_t at = t.linkValues + 4 * l;
        // Puts 12345 in the low 27 bits of each link and keeps the upper five. The counts and
        // section starts stay consistent, and one warning is told however many links are bad.
        setNumber(bytes, at, (numberAt(bytes, at) & ~0x7ffffffu) | 12345u);
    }
    const Outcome outcome = searchWith(bytes, "not an index of this database\n");
    ASSERT_EQ(outcome.warnings.size(), 1u);
    EXPECT_NE(outcome.warnings[0].find("wordnet-synsets.bin"), std::string::npos)
        << outcome.warnings[0];
    EXPECT_EQ(outcome.related.size(), expected.size());
    for (const auto& [word, related] : expected)
        EXPECT_TRUE(outcome.related.contains(word)) << word;
}

// A saved index of definitions: its header and size lines, its directory,
// its postings; put back together with the directory's size recounted.
struct GlossParts {
    explicit GlossParts(const std::string& bytes) {
        const std::size_t headerEnd = bytes.find('\n') + 1;
        const std::size_t sizeEnd = bytes.find('\n', headerEnd) + 1;
        header = bytes.substr(0, headerEnd);
        const std::size_t size = std::stoul(bytes.substr(headerEnd, sizeEnd - headerEnd));
        directory = bytes.substr(sizeEnd, size);
        postings = bytes.substr(sizeEnd + size);
    }
    // The recounted size lets a damage that lengthens or shortens the directory reach the checks
    // on its lines, instead of failing for a size that doesn't fit.
    std::string bytes() const {
        return header + std::to_string(directory.size()) + "\n" + directory + postings;
    }
    std::string header, directory, postings;
};

// Returns void because ASSERT_NE needs it. A failed search leaves text as it was and ends just
// this function; the caller goes on and meets its own check that the bytes changed.
void replaceFirst(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

struct GlossDamage {
    const char* name;
    std::function<void(GlossParts&)> apply;
    bool refusedOnLoad;
};

const GlossDamage kGlossDamages[] = {
    // Every start one further: each term would read its neighbour's postings.
    {"StartsShifted",
     [](GlossParts& g) {
         std::string shifted;
         std::istringstream lines(g.directory);
         for (std::string term, start, length; lines >> term >> start >> length;)
             shifted += term + " " + std::to_string(std::stoul(start) + 1) + " " + length + "\n";
         g.directory = shifted;
     },
     true},
    {"LengthTooLong",
     [](GlossParts& g) {
         const std::size_t end = g.directory.find('\n');
         g.directory.insert(end, 1, '0');
     },
     false},
    // Two terms' lines swapped whole: each points at the other's postings.
    {"LinesSwappedInTheMiddle",
     [](GlossParts& g) {
         std::vector<std::string> lines;
         std::istringstream in(g.directory);
         for (std::string line; std::getline(in, line);)
             lines.push_back(line);
         // Needs at least three lines for a + 1 to be in range. Load lets this swap pass, though
         // it refuses the same swap of the first two lines in TermsOutOfOrder.
         const std::size_t a = lines.size() / 2;
         std::swap(lines[a], lines[a + 1]);
         g.directory.clear();
         for (const std::string& line : lines)
             g.directory += line + "\n";
     },
     false},
    {"TermsOutOfOrder",
     [](GlossParts& g) {
         const std::size_t first = g.directory.find('\n') + 1;
         const std::size_t second = g.directory.find('\n', first) + 1;
         g.directory = g.directory.substr(first, second - first) + g.directory.substr(0, first) +
                       g.directory.substr(second);
     },
     true},
    {"PostingsCutShort", [](GlossParts& g) { g.postings.pop_back(); }, true},
    {"DirectoryWithoutLineEnd", [](GlossParts& g) { g.directory.pop_back(); }, true},
    {"NotANumber", [](GlossParts& g) { replaceFirst(g.directory, " ", " x"); }, true},
    // Within the postings, same length: found when the term is looked up.
    {"PostingGarbled",
     [](GlossParts& g) {
         for (char& c : g.postings)
             if (c >= '0' && c <= '9') c = '#';
     },
     false},
    {"PostingsOutOfOrder",
     [](GlossParts& g) {
         for (char& c : g.postings)
             if (c == 'n')
                 c = 'v';
             else if (c == 'N')
                 c = 'a';
     },
     false},
    {"LineEndInsideALine",
     [](GlossParts& g) {
         for (char& c : g.postings)
             if (c == ' ') c = '\n';
     },
     false},
};

TEST_F(DamagedSavedFiles, ADamagedIndexOfDefinitionsIsToldByName) {
    for (const GlossDamage& damage : kGlossDamages) {
        GlossParts parts(glossBytes);
        damage.apply(parts);
        const std::string bytes = parts.bytes();
        ASSERT_NE(bytes, glossBytes) << damage.name;
        bool damaged = false;
        const auto loaded = GlossIndex::load(dir.write("g.txt", bytes), *open.wordnet, damaged);
        EXPECT_EQ(loaded.has_value(), !damage.refusedOnLoad) << damage.name;
        EXPECT_EQ(damaged, damage.refusedOnLoad) << damage.name;

        if (loaded) {
            // Found as the terms are looked up: some term tells the damage,
            // or the search finds its postings name no synset.
            std::istringstream lines(GlossParts(glossBytes).directory);
            // The terms come from the undamaged directory, so each real term is asked for even
            // when the damaged one lists them wrongly.
            for (std::string term, start, length; lines >> term >> start >> length;)
                loaded->postings(term);
            // A lookup has already told the damage. The search isn't tried then, because a damage
            // to one term's line, as in LengthTooLong, need not touch a word of kText.
            if (loaded->damaged()) continue;
        }
        const Outcome outcome = searchWith(tableBytes, bytes);
        ASSERT_EQ(outcome.warnings.size(), 1u) << damage.name;
        EXPECT_NE(outcome.warnings[0].find("wordnet-glosses.txt"), std::string::npos)
            << outcome.warnings[0];
        // Nothing a damaged index gives is more than the links give.
        for (const auto& [word, related] : outcome.related)
            EXPECT_TRUE(expected.contains(word)) << damage.name << ": " << word;
    }
}

TEST_F(DamagedSavedFiles, AFolderOfEmptyFilesIsNoDatabase) {
    // Opening with trunc leaves each file in place with no bytes, so the folder still has all its
    // file names.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "wordnet"))
        std::ofstream(entry.path(), std::ios::trunc);
    const auto empty = lexicon::WordNet::open(dir.path() / "wordnet");
    EXPECT_EQ(empty.wordnet, nullptr);
    EXPECT_NE(empty.error.find("empty"), std::string::npos) << empty.error;
    EXPECT_NE(empty.error.find((dir.path() / "wordnet").string()), std::string::npos)
        << empty.error;
}

}  // namespace
}  // namespace lettrix::meaning
