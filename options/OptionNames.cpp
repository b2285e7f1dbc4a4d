/*
 * Splits blank-separated lists of option names and joins them again for messages and help.
 */
#include "options/OptionNames.h"

#include <algorithm>
#include <string>

namespace lettrix::options {

// The names are views into the text behind `list`, which must outlive them.
std::vector<std::string_view> optionNames(std::string_view list) {
    std::vector<std::string_view> names;
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(' '), list.size());
        // Blanks in a row, or at either end, give no empty name.
        if (end > 0) names.push_back(list.substr(0, end));
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return names;
}

std::string joinedNames(std::string_view list, std::string_view separator) {
    std::string joined;
    for (const std::string_view name : optionNames(list))
        joined.append(joined.empty() ? "" : separator).append(name);
    return joined;
}

}  // namespace lettrix::options
