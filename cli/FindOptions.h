#pragma once

#include <span>
#include <string>
#include <string_view>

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
    // Whether the option answers at once, whatever follows it (--help).
    bool final = false;

    bool takesValue() const noexcept { return !value.empty(); }
};

// Every option, in the order --help lists them.
std::span<const FindOption> findOptions();

// The option named `name`, or null.
const FindOption* findOption(std::string_view name);

// Compiles a PATTERN operand into `arguments`; an error line, or "".
std::string applyPattern(FindArguments& arguments, const std::string& text);

}  // namespace lettrix::cli
