// Truncated and garbled database files: every lookup must come back, with
// whatever the damaged files still hold and nothing made up, and the parts
// whose files are intact must answer as before.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lexicon/Gloss.h"
#include "lexicon/WordNet.h"
#include "tests/support/TestFiles.h"

namespace lettrix::lexicon {
namespace {

const char* const kWords[] = {"cat",    "cats",   "geese",  "ran",     "walked",        "boxes",
                              "axes",   "bigger", "taller", "quickly", "stale_pointer", "true_cat",
                              "letter", "dog",    "a",      "zzz"};

const char* const kFiles[] = {"index.noun", "index.verb", "index.adj", "index.adv",
                              "data.noun",  "data.verb",  "data.adj",  "data.adv",
                              "noun.exc",   "verb.exc",   "adj.exc",   "adv.exc"};

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The part a database file belongs to, by its name.
PartOfSpeech partOfFile(const std::string& name) {
    if (name.find("noun") != std::string::npos) return PartOfSpeech::Noun;
    if (name.find("verb") != std::string::npos) return PartOfSpeech::Verb;
    if (name.find("adj") != std::string::npos) return PartOfSpeech::Adjective;
    return PartOfSpeech::Adverb;
}

using Answers = std::map<std::string, std::vector<PartDefinitions>>;

Answers askAll(const WordNet& wordnet) {
    Answers answers;
    for (const char* word : kWords)
        answers[word] = wordnet.define(word, 4);
    return answers;
}

// A copy of the fixture database to damage.
class DamagedDatabase : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy(testing::fixture("wordnet"), dir_.path(),
                              std::filesystem::copy_options::recursive);
        const WordNetOpen open = WordNet::open(dir_.path());
        ASSERT_NE(open.wordnet, nullptr) << open.error;
        intact_ = askAll(*open.wordnet);
        for (const auto& line : {"data.noun", "data.verb", "data.adj", "data.adv"}) {
            const std::string data = readAll(dir_.path() / line);
            std::size_t at = 0;
            while (at < data.size()) {
                const auto end = std::min(data.find('\n', at), data.size());
                const auto bar = data.find(" | ", at);
                if (bar < end)
                    glosses_[partOfFile(line)].insert(
                        std::string(glossDefinition(data.substr(bar + 3, end - bar - 3))));
                at = end + 1;
            }
        }
    }

    void replace(const std::string& name, const std::string& content) const {
        std::ofstream(dir_.path() / name, std::ios::binary | std::ios::trunc) << content;
    }

    enum class Damage { Cut, Garbled };

    // Opens the damaged copy and checks every answer: glosses non-empty and
    // of one line, parts in order, and the parts of the untouched files
    // exactly as before. A cut file's glosses must each be the start of a
    // real gloss of its part; a garbled one's text may be garbled too.
    void checkAnswers(const std::string& damagedFile, Damage damage,
                      const std::string& what) const {
        const WordNetOpen open = WordNet::open(dir_.path());
        ASSERT_NE(open.wordnet, nullptr) << what << ": " << open.error;
        const PartOfSpeech damaged = partOfFile(damagedFile);
        for (const auto& [word, parts] : askAll(*open.wordnet)) {
            for (std::size_t i = 0; i < parts.size(); ++i) {
                if (i > 0) {
                    EXPECT_LT(parts[i - 1].part, parts[i].part) << what << " " << word;
                }
                EXPECT_FALSE(parts[i].glosses.empty()) << what << " " << word;
                EXPECT_LE(parts[i].glosses.size(), 4u);
                for (const std::string& gloss : parts[i].glosses) {
                    EXPECT_FALSE(gloss.empty()) << what << ": " << word;
                    EXPECT_EQ(gloss.find('\n'), std::string::npos) << what << ": " << word;
                    if (damage == Damage::Cut) {
                        EXPECT_TRUE(isStartOfAGloss(parts[i].part, gloss))
                            << what << ": " << word << " got \"" << gloss << "\"";
                    }
                }
            }
            EXPECT_EQ(without(parts, damaged), without(intact_.at(word), damaged))
                << what << ": " << word << " changed in a part whose files are intact";
        }
    }

    const std::filesystem::path& path() const { return dir_.path(); }

  private:
    bool isStartOfAGloss(PartOfSpeech part, const std::string& gloss) const {
        const auto& known = glosses_.at(part);
        return std::any_of(known.begin(), known.end(),
                           [&](const std::string& full) { return full.starts_with(gloss); });
    }

    static std::vector<std::string> without(const std::vector<PartDefinitions>& parts,
                                            PartOfSpeech skipped) {
        std::vector<std::string> kept;
        for (const PartDefinitions& part : parts)
            if (part.part != skipped)
                for (const std::string& gloss : part.glosses)
                    kept.push_back(std::to_string(static_cast<int>(part.part)) + gloss);
        return kept;
    }

    testing::TempDir dir_;
    Answers intact_;
    std::map<PartOfSpeech, std::set<std::string>> glosses_;
};

TEST_F(DamagedDatabase, FileCutAtAnyByte) {
    for (const std::string name : kFiles) {
        const std::string original = readAll(path() / name);
        for (std::size_t cut = 0; cut < original.size(); cut += 3) {
            replace(name, original.substr(0, cut));
            checkAnswers(name, Damage::Cut, name + " cut at " + std::to_string(cut));
            if (HasFailure()) return;
        }
        replace(name, original);
    }
}

TEST_F(DamagedDatabase, RandomBytesOverwritten) {
    std::mt19937 random(13);
    for (const std::string name : kFiles) {
        const std::string original = readAll(path() / name);
        if (original.empty()) continue;
        for (int round = 0; round < 150; ++round) {
            std::string garbled = original;
            const int changes = 1 + static_cast<int>(random() % 8);
            for (int i = 0; i < changes; ++i) {
                const char bytes[] = {'\0', '\n', ' ', '|', '9', '0', '"', ';', '\xff', 'z'};
                garbled[random() % garbled.size()] = bytes[random() % std::size(bytes)];
            }
            replace(name, garbled);
            // A garbled byte can make a line name another word, so only the
            // intact parts are held to their old answers.
            checkAnswers(name, Damage::Garbled, name + " round " + std::to_string(round));
            if (HasFailure()) return;
        }
        replace(name, original);
    }
}

// Index lines whose counts and offsets are wrong in ways a byte flip could
// make them: each gives what it still validly names, never a crash.
TEST_F(DamagedDatabase, NonsenseInIndexLines) {
    const std::string header =
        "  1 A tiny database in the WordNet 3.0 format, made for tests.\n"
        "  2 Lines that begin with two spaces are a header, as in the real files.\n";
    const std::vector<std::string> catLines = {
        "cat n 99999999999999999999 1 @ 2 0 00000323 00000420",
        "cat n 2 99999999 @ 2 0 00000323 00000420",
        "cat n 2 1",
        "cat n 2 1 @ 2 0",
        "cat n 2 1 @ 2 0 -0000323 00000420",
        "cat n 2 1 @ 2 0 99999999999999999999999 00000323",
        "cat n 2 1 @ 2 0 18446744073709551615 00000323",
        "cat n x y",
        "cat",
        "cat n 2 1 @ 2 0 0x000323 00000420",
        "cat n 5 0 5 0 00000420 00000420 00000420 00000420 00000420",
    };
    for (const std::string& line : catLines) {
        replace("index.noun", header + line + "\n");
        checkAnswers("index.noun", Damage::Cut, line);
    }
}

// A data file cut short in place while the database is open (as `cp` over
// it does): lookups that reach past the new end give less, never a fault,
// and the damage is told once, naming the folder.
TEST_F(DamagedDatabase, DataFileCutShortWhileOpen) {
    const WordNetOpen open = WordNet::open(path());
    ASSERT_NE(open.wordnet, nullptr) << open.error;
    for (const char* name : {"data.noun", "data.verb", "data.adj", "data.adv"})
        std::filesystem::resize_file(path() / name, 80);  // the header and a few bytes
    for (const auto& [word, parts] : askAll(*open.wordnet))
        for (const PartDefinitions& part : parts)
            EXPECT_TRUE(part.glosses.empty()) << word;
    EXPECT_FALSE(open.wordnet->synset({PartOfSpeech::Noun, 323}).has_value());
    const std::string warning = open.wordnet->takeWarning();
    EXPECT_NE(warning.find(path().string()), std::string::npos) << warning;
    EXPECT_EQ(open.wordnet->takeWarning(), "");
}

// Files of random bytes in place of the data files: no definitions, and one
// warning naming the folder instead of silence.
TEST_F(DamagedDatabase, RandomDataFilesWarnOnce) {
    std::mt19937 random(7);
    for (const char* name : {"data.noun", "data.verb", "data.adj", "data.adv"}) {
        std::string bytes(4096, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random());
        replace(name, bytes);
    }
    const WordNetOpen open = WordNet::open(path());
    ASSERT_NE(open.wordnet, nullptr) << open.error;
    for (const auto& [word, parts] : askAll(*open.wordnet))
        EXPECT_TRUE(parts.empty()) << word;
    const std::string warning = open.wordnet->takeWarning();
    EXPECT_NE(warning.find(path().string()), std::string::npos) << warning;
    EXPECT_EQ(open.wordnet->takeWarning(), "");
}

// An index file cut short or out of order loses words to the binary
// search: told once on opening, naming the file.
TEST_F(DamagedDatabase, AnIndexCutShortOrOutOfOrderIsTold) {
    const std::string original = readAll(path() / "index.noun");
    // The licence header stays first; the lemmas' lines are reversed.
    std::string header;
    std::vector<std::string> lines;
    std::istringstream in(original);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("  "))
            header += line + "\n";
        else
            lines.push_back(line + "\n");
    std::string reversed = header;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        reversed += *line;
    const std::pair<std::string, const char*> cases[] = {
        {original.substr(0, original.size() - 3), "cut short"},
        {reversed, "out of order"},
    };
    for (const auto& [bytes, told] : cases) {
        replace("index.noun", bytes);
        const WordNetOpen open = WordNet::open(path());
        ASSERT_NE(open.wordnet, nullptr) << open.error;
        const std::string warning = open.wordnet->takeWarning();
        EXPECT_NE(warning.find((path() / "index.noun").string()), std::string::npos) << warning;
        EXPECT_NE(warning.find(told), std::string::npos) << warning;
        EXPECT_EQ(open.wordnet->takeWarning(), "");
    }
    replace("index.noun", original);
}

TEST_F(DamagedDatabase, AnIntactDatabaseGivesNoWarning) {
    const WordNetOpen open = WordNet::open(path());
    ASSERT_NE(open.wordnet, nullptr) << open.error;
    for (const char* word : {"cat", "geese", "ran", "bigger", "dog"})
        open.wordnet->define(word, 4);
    EXPECT_EQ(open.wordnet->takeWarning(), "");
}

}  // namespace
}  // namespace lettrix::lexicon
