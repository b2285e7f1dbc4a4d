/*
 * Turns the arguments into one ProgramArguments in a single pass from left to right. Parser walks
 * them by index; take sorts each one into a word list, one of the program's own options or one of
 * the toolkit's, and steps the index past a value that belongs to it. The first mistake ends the
 * walk. Nothing is printed and the arguments stay unchanged, so main decides what to say and the
 * toolkit still finds its options.
 */
#include "app/ProgramArguments.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "text/Language.h"

namespace lettrix::app {
namespace {

// The toolkit's command-line options, which it takes out of the arguments
// itself when the application object is made. Each may be written with one
// dash or two; those of the first list take the next argument as their
// value, those of the second a value after "=".
constexpr std::array<std::string_view, 12> kToolkitOptionsWithValue{
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet"};
// style and stylesheet stand in both lists, since they may be written either way: -style NAME or
// -style=NAME.
constexpr std::array<std::string_view, 5> kToolkitOptionsWithEqualsOnly{
    "qmljsdebugger", "dialogs", "fontengine", "style", "stylesheet"};
constexpr std::array<std::string_view, 2> kToolkitFlags{"reverse", "widgetcount"};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The option's name without its dashes, and its value after "=", if any.
struct OptionParts {
    std::string_view name;
    // Unset when there is no "=", but set and empty for "-style=". Both views point into the
    // argument, which must outlive them.
    std::optional<std::string_view> value;
};

OptionParts splitOption(std::string_view arg) {
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    const std::size_t equals = arg.find('=');
    if (equals == std::string_view::npos) return {arg, std::nullopt};
    return {arg.substr(0, equals), arg.substr(equals + 1)};
}

// How many arguments a toolkit option takes, its value included; 0 when it
// is none of the toolkit's options (the toolkit takes "=" only after some).
std::size_t toolkitOptionLength(const OptionParts& option) {
    // An "=" settles the case alone: -style=NAME gives 1, but -platform=NAME gives 0 and ends as
    // an unknown option.
    if (option.value) return listed(kToolkitOptionsWithEqualsOnly, option.name) ? 1 : 0;
    if (listed(kToolkitFlags, option.name)) return 1;
    if (listed(kToolkitOptionsWithValue, option.name)) return 2;
    return 0;
}

class Parser {
  public:
    explicit Parser(const std::vector<std::string>& args) : args_(args) {}

    ProgramArguments parse() {
        for (i_ = 0; i_ < args_.size() && result_.action != ProgramAction::Error; ++i_)
            take(args_[i_]);
        // Checked once after the walk, so that FILE, --words FILE and --words=FILE share the test.
        if (result_.action != ProgramAction::Error && result_.wordList && result_.wordList->empty())
            fail("the name of the word list is empty");
        return result_;
    }

  private:
    void take(const std::string& arg) {
        // After "--" even "-x" is a file name; a lone "-" and an empty argument count as one
        // anywhere.
        if (endOfOptions_ || arg == "-" || !arg.starts_with("-")) return setWordList(arg);
        if (arg == "--") {
            endOfOptions_ = true;
        } else if (arg == "--help" || arg == "-h") {
            setAction(ProgramAction::Help);
        } else if (arg == "--version") {
            setAction(ProgramAction::Version);
        } else if (arg == "--words") {
            // The next argument is taken as it is, dash or not: --words --help names a file called
            // --help.
            if (i_ + 1 >= args_.size()) return fail("--words needs a file name");
            setWordList(args_[++i_]);
        } else if (arg.starts_with("--words=")) {
            setWordList(arg.substr(8));
        } else if (arg == "--lang") {
            if (i_ + 1 >= args_.size()) return fail("--lang needs a language code");
            setLanguage(args_[++i_]);
        } else if (arg.starts_with("--lang=")) {
            setLanguage(arg.substr(7));
        } else if (const std::size_t length = toolkitOptionLength(splitOption(arg))) {
            // The loop in parse adds the last step: for -platform xcb at index 0 this adds 1 and
            // the walk goes on at 2. When the value is missing at the end, min adds 0 and the
            // index stays in range.
            i_ += std::min(length - 1, args_.size() - 1 - i_);
        } else {
            fail("unknown option '" + arg + "'");
        }
    }

    void setWordList(const std::string& file) {
        // Asks whether a name was given, not whether it is empty, so a second name is a mistake
        // even after an empty one.
        if (result_.wordList)
            return fail("more than one word list: '" + *result_.wordList + "' and '" + file + "'");
        result_.wordList = file;
    }

    void setLanguage(const std::string& code) {
        // main dereferences languageNamed for this code without a check, so an unknown code must
        // stop here. A repeated --lang replaces the earlier one.
        if (!text::languageNamed(code))
            return fail("--lang '" + code +
                        "': a language code is two to eight small letters, such as fr, de, es "
                        "or it");
        result_.language = code;
    }

    // --help wins over --version, as either wins over opening the window.
    void setAction(ProgramAction action) {
        if (result_.action != ProgramAction::Help) result_.action = action;
    }

    void fail(std::string error) {
        // Written without setAction, so a mistake after --help still wins: --help --foo ends as
        // Error.
        result_.action = ProgramAction::Error;
        result_.error = std::move(error);
    }

    const std::vector<std::string>& args_;
    std::size_t i_ = 0;
    bool endOfOptions_ = false;
    ProgramArguments result_;
};

}  // namespace

ProgramArguments parseProgramArguments(const std::vector<std::string>& args) {
    return Parser(args).parse();
}

// The exit statuses in the text repeat kExitUsage and the 1 that main and holdMessage end with, so
// they must change together.
std::string programUsage() {
    return R"(Usage: lettrix [OPTION]... [FILE]
Find words for crosswords and word games. Describe the word in a grid of
twelve letter slots (letters at fixed positions, letters that stand together
anywhere in the word, letters that must not occur) and a length, press GO,
and Lettrix lists every word of its word list that fits.

The word list is wordm.txt beside the program, or FILE when one is given:
plain text, one lower-case word per line, in ascending byte order, at most
174000 words. A word list dropped on the window replaces the one in use.

Options:
      --words=FILE   use FILE as the word list (the same as giving FILE)
      --lang=CODE    the language of the words: en (the default), fr, de, es,
                     it or any other code. Its letters are as its crosswords
                     write them: ELEPHANT in the slots finds éléphant, STRASSE
                     Straße. Without FILE the language's Debian list is read
                     (/usr/share/dict/french, ngerman, spanish, italian):
                       lettrix --lang fr
                       lettrix --lang de
                       lettrix --lang es
                       lettrix --lang it
  -h, --help         print this help and exit
      --version      print the version and exit

The options of every Qt program, such as -platform NAME, -style NAME and
-display DISPLAY, are accepted as well.

Exit status:
  0  the window was closed or Exit was pressed
  1  the word list could not be read, or no display could be opened
  2  the command line was wrong
)";
}

}  // namespace lettrix::app
