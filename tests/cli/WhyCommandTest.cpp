// --why and --near as lettrix-find runs them: parsed from the arguments,
// on the small fixture list, with what they print and their exit status.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/RunFind.h"
#include "tests/support/TestFiles.h"

namespace lettrix::cli {
namespace {

const std::filesystem::path kFixtures = LETTRIX_FIXTURES_DIR;

using Outcome = testing::FindOutcome;

// Runs `args` after --words of the small list, in a program directory that
// holds a commonness file; WordNet is the fixture's.
Outcome run(std::vector<std::string> args, const std::string& input = "") {
    // A folder of this process alone: parallel runs must not share one.
    static const testing::ProcessDir own("lettrix-why");
    static const std::filesystem::path directory = [] {
        std::ofstream(own.path() / "commonness.txt") << "king\t10\nring\t50\nsing\t20\n";
        return own.path();
    }();
    setenv("WNSEARCHDIR", (kFixtures / "wordnet").c_str(), 1);
    args.insert(args.begin(), {"--words", (kFixtures / "find-small.txt").string()});
    return testing::runFindCommand(args, directory, input);
}

struct WhyCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out;
};

void PrintTo(const WhyCase& c, std::ostream* out) {
    *out << c.name;
}

class WhyCommand : public ::testing::TestWithParam<WhyCase> {};

TEST_P(WhyCommand, TellsEachCriterionAndExitsByTheVerdict) {
    const WhyCase& c = GetParam();
    const Outcome outcome = run(c.args, "bass\nmass\ntree\n");
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.status, c.status) << outcome.err;
}

// clang-format off
const WhyCase kCases[] = {
    {"PatternLetter", {"s???", "--why", "king"}, 1,
     "king does not fit\npattern \"s???\": needs s first; king has k\nin the word list\n"},
    {"Fits", {"s???", "--why=sing"}, 0, "sing fits\npattern \"s???\": ok\nin the word list\n"},
    {"GridSlots", {"--slot", "1=q:pos", "--slot", "3=e", "--why", "quiz"}, 1,
     "quiz does not fit\nslot 1 (position lock): ok\nslot 3: needs 1 e; quiz has 0\n"
     "in the word list\n"},
    {"Tiles", {"--with", "ee", "--without", "r", "--why", "tree"}, 1,
     "tree does not fit\n--without r: tree has r\n--with ee: ok\nin the word list\n"},
    {"Common", {"--common", "20", "--length", "4", "--why", "ring"}, 1,
     "ring does not fit\nlength 4: ok\n--common 20: ring is level 50\nin the word list\n"},
    {"KnownToWordNet", {"--length", "4", "--why", "boxes"}, 1,
     "boxes does not fit\nlength 4: boxes has 5 letters\nnot in the word list; WordNet knows it\n"},
    {"UnknownToWordNet", {"--length", "4", "--why", "qqqq"}, 1,
     "qqqq does not fit\nlength 4: ok\nnot in the word list; WordNet does not know it either\n"},
    {"WithinTheSet", {"--within", "-", "--slot", "1=s", "--why", "sing"}, 1,
     "sing does not fit\nslot 1: ok\nnot in the set of --within\n"},
    {"WithinTheSetFits", {"--within", "-", "--slot", "1=s", "--why", "mass"}, 0,
     "mass fits\nslot 1: ok\nin the set of --within\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, WhyCommand, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(WhyCommand, SaysNothingOfWordNetWithoutIt) {
    setenv("WNSEARCHDIR", "/nonexistent", 1);
    const Outcome outcome = testing::runFindCommand(
        {"--words", (kFixtures / "find-small.txt").string(), "--length", "4", "--why", "qqqq"},
        kFixtures);
    EXPECT_EQ(outcome.out, "qqqq does not fit\nlength 4: ok\nnot in the word list\n");
    EXPECT_EQ(outcome.status, 1);
    // The missing database is said once, on the error stream.
    EXPECT_NE(outcome.err.find("warning"), std::string::npos);
}

TEST(WhyCommandErrors, NeedsACriterionAndAWord) {
    const Outcome none = run({"--why", "tree"});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.err.rfind("lettrix-find: nothing to search for", 0), 0u) << none.err;
    EXPECT_EQ(run({"a", "--why", ""}).err, "--why: no word given");
    EXPECT_EQ(run({"a", "--why"}).err, "option --why needs a value");
    const Outcome missing = run({"a", "--within", "/nonexistent/set.txt", "--why", "a"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err, "");
}

TEST(NearCommand, ListsTheWordsOneCrossingLetterAway) {
    const Outcome outcome = run({"s?ng", "--near"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out,
              "king\tpattern \"s?ng\": needs s first; king has k\n"
              "ring\tpattern \"s?ng\": needs s first; ring has r\n");
}

// A run locked on s scans only the s stretch of the list; king and ring lie
// outside it, yet fail nothing but the first slot.
TEST(NearCommand, ReachesPastTheStretchTheSearchReads) {
    const Outcome outcome =
        run({"--slot", "1=s:pos", "--slot", "4=g:pos", "--length", "4", "--near"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out,
              "king\tslot 1 (position lock): needs s first; king has k\n"
              "ring\tslot 1 (position lock): needs s first; ring has r\n"
              "singing\tlength 4: singing has 7 letters\n");
}

TEST(NearCommand, NoneIsStatusOne) {
    EXPECT_EQ(run({"zzzzzzzz", "--near"}).status, 1);
}

}  // namespace
}  // namespace lettrix::cli
