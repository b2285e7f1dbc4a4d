#pragma once

#include <span>
#include <string>

#include "options/Option.h"
#include "options/OptionNames.h"

namespace lettrix::cli {

struct FindArguments;

// The parts of --help the options are listed under, in their order.
enum class OptionSection { Grid, Query, Output, Sources };

// One option of lettrix-find, a row of its one table.
using FindOption = options::Option<FindArguments, OptionSection>;
using options::optionNames;

// Every option, in the order --help lists them.
std::span<const FindOption> findOptions();

// Compiles a PATTERN operand into `arguments`; an error line, or "".
std::string applyPattern(FindArguments& arguments, const std::string& text);

}  // namespace lettrix::cli
