#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace lettrix::options {

// One option of a command line: its name, how it reads its value and how
// the help shows it. Each option is one row of one table, so that a new
// option is a new row and touches nothing else. `Args` is what the options
// fill; `Section` names the parts of the help the options are listed under.
template <typename Args, typename Section>
struct Option {
    std::string_view name;   // "--slot"; empty for the operands' help
    std::string_view value;  // what the help calls its value; empty for a flag
    Section section;
    std::string_view help;  // its lines, without the indent
    // Applies the value (a flag gets ""); returns an error line, or "".
    std::string (*apply)(Args& arguments, const std::string& value);
    // The options of which one must be given too, and those that must not
    // be, blank-separated; checked in one loop once every argument is read,
    // and shown by the help.
    std::string_view needs = {};
    std::string_view excludes = {};
    // Whether a value option may be given again, each time adding to what
    // it asks. Any other one takes one value, and a second is an error
    // rather than a silent choice between the two.
    bool repeats = false;
    // A one-letter name that means the same, such as -h; empty for none.
    std::string_view shortName = {};

    bool takesValue() const noexcept { return !value.empty(); }
};

// The option of `table` named `name` (its long or its short name), or null.
template <typename Args, typename Section>
const Option<Args, Section>* findOption(std::span<const Option<Args, Section>> table,
                                        std::string_view name) {
    if (name.empty()) return nullptr;
    const auto option = std::find_if(table.begin(), table.end(), [name](const auto& o) {
        return o.name == name || (!o.shortName.empty() && o.shortName == name);
    });
    return option == table.end() ? nullptr : &*option;
}

}  // namespace lettrix::options
