#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FindArguments.h"

namespace lettrix::cli {
namespace {

using Args = std::vector<std::string>;

TEST(ParseFindArguments, ReadsEveryOption) {
    const FindArgumentsResult result =
        parseFindArguments({"--words", "list.txt", "--length", " 7", "--shorter", "--longer",
                            "--end", "--within=-", "--count", "--slot", "3=e:pos,not",
                            "--slot=12=S:rel", "--slot", "5= ", "--slot", "6=_:pos"});
    ASSERT_TRUE(result.ok()) << result.error;
    const FindArguments& a = result.arguments;
    EXPECT_EQ(a.mode, FindMode::Find);
    EXPECT_EQ(a.wordsPath, "list.txt");
    EXPECT_EQ(a.withinPath, "-");
    EXPECT_TRUE(a.countOnly);
    EXPECT_EQ(a.options.lengthText, " 7");
    EXPECT_TRUE(a.options.includeShorter && a.options.includeLonger && a.options.lockToEnd &&
                a.options.searchWithinSet);
    // Slots hold what the window's boxes would: upper-case letters, a blank.
    EXPECT_EQ(a.slots[2].letterText, "E");
    EXPECT_TRUE(a.slots[2].positionLockFlag && a.slots[2].notFlag);
    EXPECT_FALSE(a.slots[2].relativeLockFlag);
    EXPECT_EQ(a.slots[11].letterText, "S");
    EXPECT_TRUE(a.slots[11].relativeLockFlag);
    EXPECT_EQ(a.slots[4].letterText, " ");
    EXPECT_EQ(a.slots[5].letterText, " ");
    EXPECT_TRUE(a.slots[5].positionLockFlag);
    EXPECT_TRUE(a.slots[0].letterText.empty());
    EXPECT_TRUE(a.hasCriterion());
}

TEST(ParseFindArguments, CriterionIsSomeSlotTextOrALength) {
    const struct {
        Args args;
        bool criterion;
    } cases[] = {
        {{}, false},
        {{"--shorter", "--end", "--count"}, false},
        {{"--length", ""}, false},
        {{"--length", "abc"}, true},
        {{"--slot", "9=_"}, true},
        {{"--slot", "1=a"}, true},
    };
    for (const auto& c : cases) {
        const FindArgumentsResult result = parseFindArguments(c.args);
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.arguments.hasCriterion(), c.criterion) << ::testing::PrintToString(c.args);
    }
}

TEST(ParseFindArguments, HelpAndVersionWinOverTheRest) {
    EXPECT_EQ(parseFindArguments({"--slot", "1=a", "--help", "--bogus"}).arguments.mode,
              FindMode::Help);
    EXPECT_EQ(parseFindArguments({"--version"}).arguments.mode, FindMode::Version);
}

TEST(ParseFindArguments, RefusesBadArgumentsWithOneClearLine) {
    const struct {
        Args args;
        std::string message;
    } cases[] = {
        {{"--colour"}, "unknown option '--colour'"},
        {{"-x"}, "unknown option '-x'"},
        {{"words.txt"}, "unexpected argument 'words.txt'"},
        {{"--slot"}, "option --slot needs a value"},
        {{"--count=yes"}, "option --count takes no value"},
        {{"--slot", "3e"}, "expected N=L[:FLAGS]"},
        {{"--slot", "0=a"}, "the slot number must be 1 to 12"},
        {{"--slot", "13=a"}, "the slot number must be 1 to 12"},
        {{"--slot", "x=a"}, "the slot number must be 1 to 12"},
        {{"--slot", "-1=a"}, "the slot number must be 1 to 12"},
        {{"--slot", "99999999999999999999=a"}, "the slot number must be 1 to 12"},
        {{"--slot", "2="}, "--slot 2: '' is not a letter"},
        {{"--slot", "2=ab"}, "--slot 2: 'ab' is not a letter"},
        {{"--slot", "2=4"}, "--slot 2: '4' is not a letter"},
        {{"--slot", "2=\xc3\xa9"}, "is not a letter"},
        {{"--slot", "2=a:"}, "--slot 2: unknown flag ''"},
        {{"--slot", "2=a:pos,lock"}, "--slot 2: unknown flag 'lock'"},
        {{"--slot", "2=a:rel,not"}, "--slot 2: the relative lock (rel) cannot be combined"},
        {{"--slot", "2=a:pos,rel"}, "--slot 2: the relative lock (rel) cannot be combined"},
        {{"--slot", "2=a", "--slot", "02=b"}, "--slot 2: slot given twice"},
        {{"--words", "a", "--words", "b"}, "option --words given twice"},
        {{"--within", "a", "--within=b"}, "option --within given twice"},
    };
    for (const auto& c : cases) {
        const FindArgumentsResult result = parseFindArguments(c.args);
        EXPECT_FALSE(result.ok()) << ::testing::PrintToString(c.args);
        EXPECT_NE(result.error.find(c.message), std::string::npos)
            << ::testing::PrintToString(c.args) << " gave: " << result.error;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    }
}

}  // namespace
}  // namespace lettrix::cli
