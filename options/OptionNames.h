#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lettrix::options {

// The option names of a blank-separated list, in order.
std::vector<std::string_view> optionNames(std::string_view list);

// The names of `list` joined by `separator`: "--a or --b".
std::string joinedNames(std::string_view list, std::string_view separator);

}  // namespace lettrix::options
