#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "options/Option.h"
#include "options/PairRules.h"

namespace lettrix::options {

// Splits "--name=value" into its name and `inlineValue`; any other
// argument is its own name.
std::string_view optionName(const std::string& arg, std::optional<std::string>& inlineValue);

// What a command line's arguments are read by: the table of its options,
// the function each operand (an argument not starting with -) is handed
// to, and whether the arguments read so far answer at once (--help), so
// that whatever follows is not read.
template <typename Args, typename Section>
struct Parser {
    std::span<const Option<Args, Section>> table;
    std::string (*operand)(Args& arguments, const std::string& text);
    bool (*answersAtOnce)(const Args& arguments) = nullptr;
};

// How reading the arguments ended: an error line ("" for none), and
// whether an option that answers at once was met, which skips the rules of
// pairs too.
struct ParseOutcome {
    std::string error;
    bool answered = false;

    bool ok() const noexcept { return error.empty(); }
};

namespace detail {

// Applies the option at args[i], moving i past its value; `given` holds
// the names of the options already given. An error line, or "".
template <typename Args, typename Section>
std::string applyOption(std::span<const Option<Args, Section>> table, Args& parsed,
                        const std::vector<std::string>& args, std::size_t& i,
                        std::vector<std::string_view>& given) {
    std::optional<std::string> inlineValue;
    const std::string_view name = optionName(args[i], inlineValue);
    const Option<Args, Section>* option = findOption(table, name);
    if (!option) return "unknown option '" + std::string(name) + "'";
    const bool again = std::find(given.begin(), given.end(), option->name) != given.end();
    if (!again) given.push_back(option->name);
    if (!option->takesValue()) {
        if (inlineValue) return "option " + std::string(name) + " takes no value";
        return option->apply(parsed, {});
    }
    if (!inlineValue && i + 1 == args.size())
        return "option " + std::string(name) + " needs a value";
    if (!option->repeats && again) return "option " + std::string(option->name) + " given twice";
    return option->apply(parsed, inlineValue ? *inlineValue : args[++i]);
}

}  // namespace detail

// Reads `args` into `parsed` in order: each option by its row, each
// operand by the operand function, every argument after "--" an operand;
// then, unless an option answered at once, the rules of pairs. Stops at
// the first error.
template <typename Args, typename Section>
ParseOutcome parseArguments(const Parser<Args, Section>& parser,
                            const std::vector<std::string>& args, Args& parsed) {
    bool operandsOnly = false;
    std::vector<std::string_view> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string error;
        if (operandsOnly || args[i].empty() || args[i].front() != '-')
            error = parser.operand(parsed, args[i]);
        else if (args[i] == "--")
            operandsOnly = true;
        else
            error = detail::applyOption(parser.table, parsed, args, i, given);
        if (!error.empty()) return {std::move(error)};
        if (parser.answersAtOnce && parser.answersAtOnce(parsed)) return {{}, true};
    }
    return {pairRuleError(parser.table, given)};
}

}  // namespace lettrix::options
