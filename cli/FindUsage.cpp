#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "cli/FindArguments.h"
#include "cli/FindOptions.h"

namespace lettrix::cli {
namespace {

constexpr std::string_view kIntroduction =
    "Usage: lettrix-find [OPTION]... [PATTERN]...\n"
    "  or:  lettrix-find --reversals [OPTION]... [PATTERN]...\n"
    "  or:  lettrix-find --histogram [OPTION]... [PATTERN]...\n"
    "\n"
    "Lists the words of the word list that fit every criterion given: the grid of\n"
    "twelve letter slots of the Lettrix window (a grid search finds exactly the\n"
    "words a GO in the window finds), one-line patterns, letter tiles and\n"
    "commonness. The words come in the order of the list unless --sort says\n"
    "otherwise.\n";

struct SectionText {
    OptionSection section;
    std::string_view title;
    std::string_view after;  // a paragraph below the options, or ""
};

constexpr SectionText kSections[] = {
    {OptionSection::Grid, "Grid options:",
     "Every grid letter not marked not must occur, as often as the grid holds it.\n"},
    {OptionSection::Query, "Beyond the grid:", ""},
    {OptionSection::Output, "Output:", ""},
    {OptionSection::Sources, "Sources and tools:", ""},
};

constexpr std::string_view kClosing =
    "Exit status: 0 when some word was found, 1 when none, 2 on an error.\n"
    "\n"
    "Examples:\n"
    "  lettrix-find '?r?s??e'\n"
    "                      a crossword's seven letters: r second, s fourth, e last\n"
    "  lettrix-find --rack 'retains?' --length 8 --sort common --levels\n"
    "                      eight-letter words from a Scrabble rack with a blank,\n"
    "                      the most common first, each with its level\n"
    "  lettrix-find '?"
    "?[^a]?"
    "?' --with a --without slte --common 20\n"
    "                      Wordle after SLATE showed a yellow A: common words\n"
    "                      with an a, but not in the middle, and no s, l, t or e\n"
    "  lettrix-find --slot 1=s:pos --slot 3=e --length 5\n"
    "                      the grid: five letters, s first, an e anywhere\n"
    "  lettrix-find 12321\n"
    "                      digits are letters: five-letter palindromes of three\n"
    "                      distinct letters (civic, level, refer)\n"
    "  lettrix-find --only tnoacil --with a --length 4 --longer\n"
    "                      Spelling Bee: words of these letters only, with an a\n"
    "  lettrix-find --length 5 --with e --most e\n"
    "                      Wordle: five letters, one e and only one\n"
    "  lettrix-find --anagram astronomer --phrase 2\n"
    "                      two-word anagrams, each pair once, longest first\n"
    "  lettrix-find --anagram astronomer --enum 4,6\n"
    "                      a crossword's anagram of (4,6): moon arrest, ...\n"
    "  lettrix-find --hooks '?at'\n"
    "                      the letters that make words in front of and after\n"
    "                      bat, cat, eat, ...: cat gives s and es\n"
    "  lettrix-find --rack quizeat --score --sort score\n"
    "                      Scrabble: the rack's words, the highest score first\n"
    "  lettrix-find --rack 'retains?' --blanks --sort longest\n"
    "                      the longest words first, each with the letter its\n"
    "                      blank stands for (- for none)\n"
    "  lettrix-find '?r?s??e' --common 20 --why bristle\n"
    "                      why a word is not listed: one line a criterion\n"
    "  lettrix-find 'c?a?e' --near\n"
    "                      the words one crossing letter away, with the wrong one\n";

// The column where an option's help begins, and the width every line of the
// help keeps to (a terminal's 80 columns, and the manual page made of it).
constexpr std::size_t kHelpColumn = 22;
constexpr std::size_t kWidth = 79;

// Appends `line` to text that already reaches `column`, broken at blanks
// so no line passes kWidth, each further line indented to kHelpColumn.
void appendWrapped(std::string& text, std::size_t column, std::string_view line) {
    bool lineStart = true;
    while (!line.empty()) {
        const std::size_t blank = line.find(' ');
        const std::string_view word = line.substr(0, blank);
        if (!lineStart && column + 1 + word.size() > kWidth) {
            text.append("\n").append(kHelpColumn, ' ');
            column = kHelpColumn;
            lineStart = true;
        }
        if (!lineStart) {
            text += ' ';
            ++column;
        }
        text.append(word);
        column += word.size();
        lineStart = false;
        line.remove_prefix(blank == std::string_view::npos ? line.size() : blank + 1);
    }
    text += '\n';
}

// "  --name VALUE      first line", then the further lines under the first.
void appendOption(std::string& text, const FindOption& option) {
    std::string left = "  ";
    if (!option.shortName.empty()) left.append(option.shortName).append(", ");
    left.append(option.name);
    if (!option.name.empty() && option.takesValue()) left += ' ';
    left.append(option.value);
    left.resize(std::max(left.size() + 2, kHelpColumn), ' ');
    text += left;
    std::size_t column = left.size();
    std::string_view help = option.help;
    for (std::size_t end = help.find('\n'); end != std::string_view::npos; end = help.find('\n')) {
        appendWrapped(text, column, help.substr(0, end));
        text.append(kHelpColumn, ' ');
        column = kHelpColumn;
        help.remove_prefix(end + 1);
    }
    appendWrapped(text, column, help);
    const auto appendNames = [&text](std::string line, std::string_view list,
                                     const char* separator) {
        if (list.empty()) return;
        const std::vector<std::string_view> names = optionNames(list);
        for (std::size_t i = 0; i < names.size(); ++i)
            line.append(i == 0 ? "" : separator).append(names[i]);
        text.append(kHelpColumn, ' ');
        appendWrapped(text, kHelpColumn, line + ")");
    };
    appendNames("(needs ", option.needs, " or ");
    appendNames("(not with ", option.excludes, ", ");
}

}  // namespace

std::string findUsage() {
    std::string text(kIntroduction);
    for (const SectionText& section : kSections) {
        text.append("\n").append(section.title).append("\n");
        for (const FindOption& option : findOptions())
            if (option.section == section.section) appendOption(text, option);
        if (!section.after.empty()) text.append("\n").append(section.after);
    }
    return text.append("\n").append(kClosing);
}

}  // namespace lettrix::cli
