// --why against the search itself, over the shipped word list and the
// installed WordNet: for every query of the table, the explanation says
// "fits" of exactly the words and phrases the search prints, for the
// meaning, enumerations, WordNet's phrases and proper names, phrase
// anagrams and the wordplay helpers alike.
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/Commands.h"

namespace lettrix::cli {
namespace {

// Both paths come from macros set by the build, so the cases run over real data and not over the
// fixtures the neighbouring tests use.
const std::filesystem::path kProgramDirectory = LETTRIX_PROGRAM_DIR;
const std::filesystem::path kWordList = LETTRIX_WORD_LIST;

// One query of the table. The arguments leave out --words, which withList adds, and the name
// becomes the test's suffix, so it must be unique and hold no spaces.
struct DifferentialCase {
    const char* name;
    std::vector<std::string> args;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case by its name in
// failure messages.
void PrintTo(const DifferentialCase& c, std::ostream* out) {
    *out << c.name;
}

// Takes its own copy, so the shared table stays unchanged, and names the word list explicitly so
// that the search and the explanation read the same one.
std::vector<std::string> withList(std::vector<std::string> args) {
    args.insert(args.begin(), {"--words", kWordList.string()});
    return args;
}

class WhyAgreesWithSearch : public ::testing::TestWithParam<DifferentialCase> {};

// Runs each query twice from the same arguments: once as the command, collecting the printed
// lines, and once as a session whose explainer judges every candidate. The two sets must be equal,
// so a word wrongly refused fails the test just as a word wrongly accepted does.
TEST_P(WhyAgreesWithSearch, OverTheWholeList) {
    if (!std::filesystem::exists("/usr/share/wordnet/data.noun"))
        GTEST_SKIP() << "the WordNet database is not installed";
    // An override left in the environment would point the run at a database other than the
    // installed one checked above.
    unsetenv("WNSEARCHDIR");
    const std::vector<std::string> args = withList(GetParam().args);
    std::istringstream in;
    std::ostringstream out, err;
    // Status 2 is an error such as a bad argument; 0 and 1 both mean that the search ran.
    ASSERT_LT(runLettrixFind(args, kProgramDirectory, {in, out, err}, "test"), 2) << err.str();
    // A set drops the order of the output and any repeated line, since only membership is
    // compared.
    std::set<std::string> found;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        found.insert(line);

    const FindArgumentsResult parsed = parseFindArguments(args);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto session = openSession(parsed.arguments, kProgramDirectory, {in, out, err}, true);
    ASSERT_TRUE(session) << err.str();
    const explain::QueryWords words = session->words();
    const explain::Explainer explainer = explain::explainerFor(session->query(), words);
    std::set<std::string> fits;
    std::size_t asked = 0;
    explain::forEachCandidate(session->query(), words, [&](std::string_view word) {
        ++asked;
        // The callback receives a view, so the word is copied into a string before it is kept.
        if (explainer.explain(word).fits) fits.insert(std::string(word));
    });
    // Every word printed is one the explanation was asked about.
    for (const std::string& word : found)
        EXPECT_TRUE(explainer.explain(word).fits) << word;
    // Together with the loop above this tells two failures apart: a printed word the explainer
    // refuses fails there as well, while one that was never offered as a candidate fails only
    // here.
    EXPECT_EQ(fits, found);
    // Two empty sets would be equal too, so a query that finds nothing must not pass.
    EXPECT_FALSE(found.empty());
    // If the candidates were merely the results, agreement would prove little; more words must be
    // asked about than were printed.
    EXPECT_GT(asked, found.size());
}

// clang-format off
const DifferentialCase kCases[] = {
    {"Meaning", {"--means", "large body of water", "--length", "5", "--sort", "list"}},
    {"MeaningAndCommonness", {"--means", "angry", "--common", "35", "--sort", "list"}},
    {"OneWordEnumeration", {"--enum", "7", "?r*"}},
    {"PhrasesByMeaning", {"--phrases", "--means", "frozen dessert", "--enum", "3,5", "--sort", "list"}},
    {"PhrasesAndTiles", {"--phrases", "--length", "8", "--with", "qu"}},
    {"HyphenatedPhrases", {"--phrases", "--enum", "5-4"}},
    {"NamesByMeaning", {"--names", "--means", "capital of France", "--length", "5", "--sort", "list"}},
    {"NamesOfSeveralWords", {"--names", "--phrases", "e*", "--enum", "5,4"}},
    {"PhraseAnagramsByEnumeration", {"--anagram", "astronomer", "--enum", "4,6", "m*", "--max-results", "100000"}},
    {"PhraseAnagramsOfTwoWords", {"--anagram", "astronomer", "--phrase", "2", "--common", "35", "--max-results", "100000"}},
    {"PhraseAnagramsPastTheLimit", {"--anagram", "clinteastwood", "--phrase", "3"}},
    {"PhraseAnagramsAndAPattern", {"--anagram", "listen", "--phrase", "2", "l*", "--max-results", "100000"}},
    {"PhraseAnagramsOfLongerWords", {"--anagram", "astronomer", "--phrase", "3", "--min-word", "3", "--max-results", "100000"}},
    {"PhraseAnagramsOfOneLetterWords", {"--anagram", "astronomer", "--phrase", "3", "--min-word", "1", "m*", "--max-results", "100000"}},
    {"PhraseAnagramsHoldingAWord", {"--anagram", "astronomer", "--phrase", "3", "--must", "moon", "--max-results", "100000"}},
    {"HiddenWords", {"--hidden", "Stop pots going back in the sleep each night"}},
    {"AlternateLetters", {"--alternate", "bread fat and a sugar plum"}},
    {"Deletions", {"--deletion", "scowl"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, WhyAgreesWithSearch, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace lettrix::cli
