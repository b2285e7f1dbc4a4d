#pragma once

#include <filesystem>

#include "FindArguments.h"
#include "FindCommand.h"

namespace lettrix::cli {

// --reversals: the words whose reversal is also a word, one a line, in list
// order, as the window's reversal search lists them. Exit status as a search.
int runReversals(const FindArguments& arguments, const std::filesystem::path& programDirectory,
                 FindStreams streams);

// --histogram: the lines the window's length histogram draws, blanks
// included: one per length 2 to 22, an empty line, and the total.
int runHistogram(const FindArguments& arguments, const std::filesystem::path& programDirectory,
                 FindStreams streams);

}  // namespace lettrix::cli
