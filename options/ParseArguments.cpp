/*
 * Splits at the first '=', so "--a=b=c" gives "--a" and "b=c"; the name returned is a view into
 * `arg`, which must outlive it.
 */
#include "options/ParseArguments.h"

namespace lettrix::options {

std::string_view optionName(const std::string& arg, std::optional<std::string>& inlineValue) {
    const std::size_t equals = arg.find('=');
    if (arg.rfind("--", 0) != 0 || equals == std::string::npos) return arg;
    inlineValue = arg.substr(equals + 1);
    return std::string_view(arg).substr(0, equals);
}

}  // namespace lettrix::options
