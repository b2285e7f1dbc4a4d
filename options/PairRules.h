#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "options/Option.h"
#include "options/OptionNames.h"

namespace lettrix::options {

// The first option given whose `needs` or `excludes` the others break, as
// an error line; "" when none does. `given` holds the names given, each a
// name of `table`.
template <typename Args, typename Section>
std::string pairRuleError(std::span<const Option<Args, Section>> table,
                          const std::vector<std::string_view>& given) {
    const auto isGiven = [&given](std::string_view name) {
        return std::find(given.begin(), given.end(), name) != given.end();
    };
    for (const std::string_view name : given) {
        const Option<Args, Section>* option = findOption(table, name);
        const std::vector<std::string_view> needs = optionNames(option->needs);
        if (!needs.empty() && std::none_of(needs.begin(), needs.end(), isGiven))
            return std::string(name) + " needs " + joinedNames(option->needs, " or ");
        for (const std::string_view other : optionNames(option->excludes))
            if (isGiven(other))
                return std::string(name) + " cannot be combined with " + std::string(other);
    }
    return {};
}

}  // namespace lettrix::options
