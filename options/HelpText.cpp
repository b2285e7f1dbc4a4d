/*
 * Lays out one option's help entry in two columns: its names and value on the left, its help text
 * from kHelpColumn on. appendOptionHelp builds the left part, then hands each line of the help to
 * appendWrapped with the column the text has reached. That count must match what `text` really
 * holds, as the wrapping relies on it alone. The rules on other options follow as lines of their
 * own, through the same wrapping.
 */
#include "options/HelpText.h"

#include <algorithm>

#include "options/OptionNames.h"

namespace lettrix::options {
namespace {

// Appends `line` to text that already reaches `column`, broken at blanks
// so no line passes kHelpWidth, each further line indented to kHelpColumn.
void appendWrapped(std::string& text, std::size_t column, std::string_view line) {
    bool lineStart = true;
    while (!line.empty()) {
        const std::size_t blank = line.find(' ');
        const std::string_view word = line.substr(0, blank);
        // The 1 is the blank before the word: from column 70 a word of 8 letters ends at 79 and
        // stays, one of 9 moves down. A line's first word is exempt, so a word too long for the
        // width stands whole instead of leaving an empty line.
        if (!lineStart && column + 1 + word.size() > kHelpWidth) {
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

// A line of the option's rules under its help, when `list` names any.
void appendRule(std::string& text, std::string_view opening, std::string_view list,
                std::string_view separator) {
    if (list.empty()) return;
    text.append(kHelpColumn, ' ');
    // The closing bracket is joined on before wrapping, so it stays with the last name.
    appendWrapped(text, kHelpColumn,
                  std::string(opening).append(joinedNames(list, separator)).append(")"));
}

}  // namespace

void appendOptionHelp(std::string& text, const OptionHelp& option) {
    std::string left = "  ";
    if (!option.shortName.empty()) left.append(option.shortName).append(", ");
    left.append(option.name);
    if (!option.name.empty() && !option.value.empty()) left += ' ';
    left.append(option.value);
    // "  -s, --name VALUE" is 18 long and is padded to 22. A left part of 25 becomes 27, so two
    // blanks still part it from the help, which then starts further right on this line only.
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
    appendRule(text, "(needs ", option.needs, " or ");
    appendRule(text, "(not with ", option.excludes, ", ");
}

}  // namespace lettrix::options
