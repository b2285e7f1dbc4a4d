#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/ParseArguments.h"
#include "tests/options/ToyTable.h"

namespace lettrix::options::toy {
namespace {

ParseOutcome parse(const std::vector<std::string>& args, Toy& toy) {
    return parseArguments(Parser<Toy, Part>{toyTable(), applyOperand, answersAtOnce}, args, toy);
}

// Every way an argument is refused, each with its own line, and the first
// error wins over any later one.
TEST(ParseArguments, RefusesEachFaultWithItsOwnLine) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--nope"}, "unknown option '--nope'"},
        {{"--nope=3"}, "unknown option '--nope'"},
        {{"-x"}, "unknown option '-x'"},
        {{"-"}, "unknown option '-'"},
        {{"--verbose=yes"}, "option --verbose takes no value"},
        {{"-v=yes"}, "unknown option '-v=yes'"},
        {{"--size"}, "option --size needs a value"},
        {{"--tag", "a", "--tag"}, "option --tag needs a value"},
        {{"--size", "1", "--size", "2"}, "option --size given twice"},
        {{"--size=1", "--size=1"}, "option --size given twice"},
        {{"--size", "x"}, "--size \"x\": not a number"},
        {{"!"}, "operand \"!\": not a word"},
        {{"--", "!"}, "operand \"!\": not a word"},
        {{"--nope", "--size"}, "unknown option '--nope'"},
        {{"--size", "x", "--nope"}, "--size \"x\": not a number"},
        {{"--deep"}, "--deep needs --size or --tag"},
        {{"--quiet", "-v"}, "--quiet cannot be combined with --verbose"},
        {{"--deep", "--size", "1", "--quiet"}, "--quiet cannot be combined with --deep"},
    };
    for (const Case& c : cases) {
        Toy toy;
        const ParseOutcome outcome = parse(c.args, toy);
        EXPECT_EQ(outcome.error, c.error) << ::testing::PrintToString(c.args);
        EXPECT_FALSE(outcome.answered) << ::testing::PrintToString(c.args);
    }
}

TEST(ParseArguments, ReadsValuesAfterTheNameOrAnEqualsSign) {
    Toy toy;
    ASSERT_TRUE(parse({"--size=a=b", "--tag", "--x", "--tag=", "-v"}, toy).ok());
    EXPECT_EQ(toy.size, "a=b");
    EXPECT_EQ(toy.tags, (std::vector<std::string>{"--x", ""}));
    EXPECT_TRUE(toy.verbose);
}

// A flag may be given twice (it asks the same thing); a value option that
// repeats keeps every value in order.
TEST(ParseArguments, RepeatsWhereTheRowAllowsAndFlagsTwice) {
    Toy toy;
    ASSERT_TRUE(parse({"--tag", "a", "-v", "--tag=b", "--verbose", "--tag", "a"}, toy).ok());
    EXPECT_EQ(toy.tags, (std::vector<std::string>{"a", "b", "a"}));
}

// After "--" every argument is an operand, an option's name or "--" too;
// before it, an empty argument or one not starting with - is one.
TEST(ParseArguments, HandsOperandsOverInOrder) {
    Toy toy;
    ASSERT_TRUE(parse({"a", "", "-v", "b", "--", "--size", "-v", "--"}, toy).ok());
    EXPECT_EQ(toy.operands, (std::vector<std::string>{"a", "", "b", "--size", "-v", "--"}));
    EXPECT_TRUE(toy.size.empty());
}

// An option that answers at once stops the reading: what follows it, even
// an error, is not read, and the rules of pairs are not checked.
TEST(ParseArguments, AnAnswerAtOnceSkipsTheRest) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"-h", "--nope"},
                                                 {"--quiet", "-v", "--help"},
                                                 {"--deep", "--help", "--size"}}) {
        Toy toy;
        const ParseOutcome outcome = parse(args, toy);
        EXPECT_TRUE(outcome.ok()) << outcome.error;
        EXPECT_TRUE(outcome.answered) << ::testing::PrintToString(args);
    }
    Toy toy;
    EXPECT_EQ(parse({"--nope", "--help"}, toy).error, "unknown option '--nope'");
}

// A needed partner may be any one of those named, given before or after.
TEST(ParseArguments, NeedsAreMetByAnyPartnerAnywhere) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--deep", "--tag", "t"}, {"--size=1", "--deep"}}) {
        Toy toy;
        EXPECT_TRUE(parse(args, toy).ok()) << ::testing::PrintToString(args);
        EXPECT_TRUE(toy.deep);
    }
}

TEST(FindOption, FindsLongAndShortNamesButNotTheOperandRow) {
    EXPECT_EQ(findOption(toyTable(), "-v")->name, "--verbose");
    EXPECT_EQ(findOption(toyTable(), "--verbose")->name, "--verbose");
    EXPECT_EQ(findOption(toyTable(), ""), nullptr);
    EXPECT_EQ(findOption(toyTable(), "--verb"), nullptr);
}

}  // namespace
}  // namespace lettrix::options::toy
