#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "options/Option.h"

namespace lettrix::options {

// The column where an option's help begins, and the width every line of the
// help keeps to (a terminal's 80 columns, and a manual page made of it).
inline constexpr std::size_t kHelpColumn = 22;
inline constexpr std::size_t kHelpWidth = 79;

// One part of the help: the options of `section` under `title`, then the
// paragraph `after` ("" for none).
template <typename Section>
struct HelpSection {
    Section section;
    std::string_view title;
    std::string_view after;
};

// What the help shows of one option.
struct OptionHelp {
    std::string_view shortName;
    std::string_view name;
    std::string_view value;
    std::string_view help;
    std::string_view needs;
    std::string_view excludes;
};

// "  -s, --name VALUE    first line", the further lines under the first,
// each broken at blanks so that no line passes kHelpWidth, then the lines
// "(needs --a or --b)" and "(not with --c, --d)" when it has such rules.
void appendOptionHelp(std::string& text, const OptionHelp& option);

// The whole help: `introduction`, each section with its options in the
// table's order, then `closing`, a blank line before each part.
template <typename Args, typename Section>
std::string helpText(std::string_view introduction, std::span<const HelpSection<Section>> sections,
                     std::span<const Option<Args, Section>> table, std::string_view closing) {
    std::string text(introduction);
    for (const HelpSection<Section>& section : sections) {
        text.append("\n").append(section.title).append("\n");
        for (const Option<Args, Section>& o : table)
            if (o.section == section.section)
                appendOptionHelp(text, {o.shortName, o.name, o.value, o.help, o.needs, o.excludes});
        if (!section.after.empty()) text.append("\n").append(section.after);
    }
    return text.append("\n").append(closing);
}

}  // namespace lettrix::options
