// lettrix-find with --lang, in-process, where a row of the command table
// cannot say it: --means over a thesaurus fixture of the mythes format in
// place of the installed one, and the list a language defaults to. The rows
// of the table (find-table.txt) say the rest.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/FindArguments.h"
#include "tests/support/RunFind.h"

namespace lettrix::cli {
namespace {

const std::filesystem::path kFixtures = LETTRIX_FIXTURES_DIR;

using Outcome = testing::FindOutcome;

// --means reads the language's thesaurus: here a tiny one of the same format.
Outcome meaningRun(const std::vector<std::string>& args, const std::string& thesaurus) {
    return testing::runFindCommand(
        args, kFixtures / "no-such-directory", "",
        [&thesaurus](FindArguments& arguments) { arguments.language.thesaurus = thesaurus; });
}

TEST(LanguageCommandMeaning, RanksTheThesaurusWordsOfTheList) {
    static const std::string thesaurus = (kFixtures / "thesaurus" / "th_fr_test").string();
    const std::string list = (kFixtures / "find-lang-means.txt").string();
    const Outcome outcome =
        meaningRun({"--lang", "fr", "--words", list, "--means", "hibou", "--relation"}, thesaurus);
    EXPECT_EQ(outcome.out,
              "chouette\tsynonym of hibou\nhulotte\tsynonym of hibou\nrapace\tsynonym of hibou\n");
    EXPECT_EQ(outcome.err,
              "lettrix-find: warning: there is no commonness data for French; every word counts "
              "as level 100\n");
    EXPECT_EQ(outcome.status, 0);
}

TEST(LanguageCommandMeaning, WithoutTheThesaurusSaysWhatToInstall) {
    static const std::string thesaurus = (kFixtures / "thesaurus" / "none").string();
    const std::string list = (kFixtures / "find-lang-means.txt").string();
    const Outcome outcome =
        meaningRun({"--lang", "fr", "--words", list, "--means", "hibou"}, thesaurus);
    EXPECT_NE(outcome.err.find("--means in French needs the Debian package mythes-fr"),
              std::string::npos)
        << outcome.err;
    EXPECT_EQ(outcome.status, 2);
}

TEST(LanguageCommandList, TheLanguageDefaultsToItsDebianList) {
    const FindArgumentsResult parsed = parseFindArguments({"--lang", "fr", "a*"});
    if (std::filesystem::exists("/usr/share/dict/french")) {
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        EXPECT_EQ(parsed.arguments.wordsPath, "/usr/share/dict/french");
    } else {
        EXPECT_NE(parsed.error.find("install the Debian package wfrench"), std::string::npos);
    }
}

}  // namespace
}  // namespace lettrix::cli
