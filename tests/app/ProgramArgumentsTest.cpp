/*
 * Checks how a command line becomes an action, an optional word list, an optional language and an
 * error text. Accepted lines form a parameterized suite, one named test per row, all passing
 * through the same three checks; refused lines share one loop and must give their exact message.
 * The usage text and the language code have tests of their own. The argument vectors hold only
 * what follows the program's name, and files such as w.txt are never created here: their names are
 * compared as text.
 */
#include "app/ProgramArguments.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lettrix::app {
namespace {

// An absent `wordList` means that the line named no list. An empty name is a different thing, an
// error, and has its rows among the refused lines below.
struct Case {
    const char* what;
    std::vector<std::string> args;
    ProgramAction action;
    std::optional<std::string> wordList;
};

// Test listings and failures name the case instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

class ProgramArgumentsTest : public testing::TestWithParam<Case> {};

// Accepted lines must leave `error` empty as well as give the right action; the error is streamed
// into the failure so that a wrongly refused row tells its reason.
TEST_P(ProgramArgumentsTest, ReadsTheCommandLine) {
    const Case& c = GetParam();
    const ProgramArguments parsed = parseProgramArguments(c.args);
    EXPECT_EQ(parsed.action, c.action) << parsed.error;
    EXPECT_EQ(parsed.wordList, c.wordList);
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
}

const ProgramAction kOpen = ProgramAction::OpenWindow;

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramArgumentsTest,
    testing::Values(
        Case{"nothing", {}, kOpen, std::nullopt},
        Case{"a file", {"my words.txt"}, kOpen, "my words.txt"},
        Case{"words and a file", {"--words", "w.txt"}, kOpen, "w.txt"},
        Case{"words equals", {"--words=w.txt"}, kOpen, "w.txt"},
        Case{"after two dashes", {"--", "-odd.txt"}, kOpen, "-odd.txt"},
        Case{"a lone dash is a name", {"-"}, kOpen, "-"},
        // The toolkit's options keep their values, which are no word list.
        Case{"platform", {"-platform", "offscreen", "w.txt"}, kOpen, "w.txt"},
        Case{"platform, two dashes", {"--platform", "xcb"}, kOpen, std::nullopt},
        Case{"style with equals", {"-style=fusion", "w.txt"}, kOpen, "w.txt"},
        Case{"display after the file", {"w.txt", "-display", ":1"}, kOpen, "w.txt"},
        Case{"a flag", {"-reverse", "w.txt"}, kOpen, "w.txt"},
        Case{"debugger option", {"-qmljsdebugger=port:1234"}, kOpen, std::nullopt},
        Case{"an option's value missing", {"-platform"}, kOpen, std::nullopt},
        Case{"help", {"--help"}, ProgramAction::Help, std::nullopt},
        Case{"short help", {"-h"}, ProgramAction::Help, std::nullopt},
        Case{"version", {"--version"}, ProgramAction::Version, std::nullopt},
        Case{"help wins over version", {"--version", "--help"}, ProgramAction::Help, std::nullopt},
        Case{"help with a file", {"w.txt", "--help"}, ProgramAction::Help, "w.txt"}),
    [](const testing::TestParamInfo<Case>& test) {
        // GoogleTest takes only letters, digits and underscores in a parameter's name, so
        // "platform, two dashes" becomes platform__two_dashes. The names must also stay unique:
        // two descriptions that differ only in punctuation would clash.
        std::string name = test.param.what;
        // The cast is needed because isalnum is undefined for a negative char other than EOF.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

struct ErrorCase {
    std::vector<std::string> args;
    const char* error;
};

// An unknown option outranks --help here: "--help --bogus" is an error, although --help wins over
// --version above.
TEST(ProgramArgumentsErrors, SayWhatIsWrongInOneLine) {
    const ErrorCase cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x", "w.txt"}, "unknown option '-x'"},
        {{"--word", "w.txt"}, "unknown option '--word'"},
        {{"a.txt", "b.txt"}, "more than one word list: 'a.txt' and 'b.txt'"},
        {{"--words", "a.txt", "b.txt"}, "more than one word list: 'a.txt' and 'b.txt'"},
        {{"--words"}, "--words needs a file name"},
        {{"--lang"}, "--lang needs a language code"},
        {{"--lang", "FR"},
         "--lang 'FR': a language code is two to eight small letters, such as fr, de, es or it"},
        {{""}, "the name of the word list is empty"},
        {{"--words="}, "the name of the word list is empty"},
        {{"--help", "--bogus"}, "unknown option '--bogus'"},
        // The toolkit would not take it, and would quietly use another platform.
        {{"--platform=offscreen"}, "unknown option '--platform=offscreen'"},
    };
    for (const ErrorCase& c : cases) {
        const ProgramArguments parsed = parseProgramArguments(c.args);
        EXPECT_EQ(parsed.action, ProgramAction::Error) << c.error;
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

// The manual page is made from this text by help2man, which needs the usage
// line first and every option on a line of its own.
TEST(ProgramUsage, NamesTheProgramAndEveryOption) {
    const std::string usage = programUsage();
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test.
    EXPECT_EQ(usage.rfind("Usage: lettrix ", 0), 0u);
    // The line end in front ties each option to the start of a line, and the blank behind it keeps
    // a longer name from matching.
    for (const char* option : {"\n      --words=FILE ", "\n  -h, --help ", "\n      --version "})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    EXPECT_EQ(usage.back(), '\n');
}

// The code after --lang must not be taken for the word list, and without the option the language
// stays absent rather than getting a default.
TEST(ProgramArgumentsLanguage, TakesACodeAsAnArgumentOrWithEquals) {
    EXPECT_EQ(parseProgramArguments({"--lang", "fr"}).language, "fr");
    EXPECT_EQ(parseProgramArguments({"--lang=de", "w.txt"}).language, "de");
    EXPECT_EQ(parseProgramArguments({"--lang=de", "w.txt"}).wordList, "w.txt");
    EXPECT_EQ(parseProgramArguments({"w.txt"}).language, std::nullopt);
}

}  // namespace
}  // namespace lettrix::app
