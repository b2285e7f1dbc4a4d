#include <gtest/gtest.h>

#include <string>

#include "options/HelpText.h"
#include "options/OptionNames.h"
#include "tests/options/ToyTable.h"

namespace lettrix::options::toy {
namespace {

constexpr HelpSection<Part> kToySections[] = {
    {Part::Main, "Main:", "A paragraph after the main options.\n"},
    {Part::Extra, "Extra:", ""},
};

// The whole layout at once: sections in their order with their titles and
// paragraphs, the operand row, short names, values, the further lines of a
// help under its first, and the rule lines.
TEST(HelpText, LaysOutSectionsOptionsAndRules) {
    const std::string expected =
        "Usage: toy [OPTION]... [WORD]...\n"
        "\n"
        "Main:\n"
        "  WORD                a word to look at\n"
        "  --size N            the size\n"
        "  --tag T             a tag; give it again for more\n"
        "  -v, --verbose       say more\n"
        "\n"
        "A paragraph after the main options.\n"
        "\n"
        "Extra:\n"
        "  --quiet             say less\n"
        "                      (not with --verbose, --deep)\n"
        "  --deep              look deeper\n"
        "                      into every word\n"
        "                      (needs --size or --tag)\n"
        "  -h, --help          show this help\n"
        "\n"
        "Exit status: 0.\n";
    EXPECT_EQ((helpText<Toy, Part>("Usage: toy [OPTION]... [WORD]...\n", kToySections, toyTable(),
                                   "Exit status: 0.\n")),
              expected);
}

std::string helpOf(const OptionHelp& option) {
    std::string text;
    appendOptionHelp(text, option);
    return text;
}

// A word that would end at column 79 stays; one column more, and it starts
// the next line under the help column. A name wider than the column gets
// two blanks before its help.
TEST(HelpText, WrapsAtTheWidthEdge) {
    const std::string fits(kHelpWidth - kHelpColumn - 2, 'a');  // "b " then it: 79
    EXPECT_EQ(helpOf({"", "--w", "", "b " + fits, "", ""}),
              "  --w" + std::string(17, ' ') + "b " + fits + "\n");
    EXPECT_EQ(
        helpOf({"", "--w", "", "b " + fits + "a", "", ""}),
        "  --w" + std::string(17, ' ') + "b\n" + std::string(kHelpColumn, ' ') + fits + "a\n");
    EXPECT_EQ(helpOf({"", "--a-long-name", "VALUES", "x", "", ""}), "  --a-long-name VALUES  x\n");
}

// A long list of partners breaks between names, each further line under
// the help column, never past the width.
TEST(HelpText, BreaksALongRuleLineBetweenNames) {
    const std::string text = helpOf(
        {"", "--r", "", "r", "--alpha --bravo --charlie --delta --echo --foxtrot --golf", ""});
    EXPECT_EQ(text,
              "  --r                 r\n"
              "                      (needs --alpha or --bravo or --charlie or --delta or\n"
              "                      --echo or --foxtrot or --golf)\n");
}

TEST(OptionNames, SplitsAtBlanksAndJoins) {
    EXPECT_EQ(optionNames(" --a  --b "), (std::vector<std::string_view>{"--a", "--b"}));
    EXPECT_TRUE(optionNames("").empty());
    EXPECT_EQ(joinedNames("--a --b --c", ", "), "--a, --b, --c");
}

}  // namespace
}  // namespace lettrix::options::toy
