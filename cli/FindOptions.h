#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix::cli {

struct FindArguments;

// The parts of --help the options are listed under, in their order.
enum class OptionSection { Grid, Query, Output, Sources };

// One option of lettrix-find: its name, how it reads its value and how
// --help shows it. Each option is one row of one table, so that a new
// option is a new row and touches nothing else.
struct FindOption {
    std::string_view name;   // "--slot"; empty for the PATTERN operands' help
    std::string_view value;  // what --help calls its value; empty for a flag
    OptionSection section;
    std::string_view help;  // its lines, without the indent
    // Applies the value (a flag gets ""); returns an error line, or "".
    std::string (*apply)(FindArguments& arguments, const std::string& value);
    // The options of which one must be given too, and those that must not
    // be, blank-separated; checked in one loop once every argument is read,
    // and shown by --help.
    std::string_view needs = {};
    std::string_view excludes = {};
    // Whether a value option may be given again: each --slot names its own
    // slot, each tile option adds a rule. Any other one takes one value, and
    // a second is an error rather than a silent choice between the two.
    bool repeats = false;
    // A one-letter name that means the same, such as -h; empty for none.
    std::string_view shortName = {};

    bool takesValue() const noexcept { return !value.empty(); }
};

// Every option, in the order --help lists them.
std::span<const FindOption> findOptions();

// The option named `name`, or null.
const FindOption* findOption(std::string_view name);

// The first option given whose `needs` or `excludes` the others break, as
// an error line; "" when none does. `given` holds the names given.
std::string pairRuleError(const std::vector<std::string_view>& given);

// The option names of a blank-separated list, each once.
std::vector<std::string_view> optionNames(std::string_view list);

// Compiles a PATTERN operand into `arguments`; an error line, or "".
std::string applyPattern(FindArguments& arguments, const std::string& text);

}  // namespace lettrix::cli
