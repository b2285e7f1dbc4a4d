#pragma once

#include <filesystem>

#include "FindArguments.h"
#include "FindCommand.h"

namespace lettrix::cli {

// --reversals: the words that fit every criterion given and whose reversal
// is also a word of the list, in list order (the set's order within a set),
// as the window's reversal search lists them when nothing else is given.
// The output options and the exit status are a search's.
int runReversals(const FindArguments& arguments, const std::filesystem::path& programDirectory,
                 FindStreams streams);

// --histogram: the lines the window's length histogram draws, blanks
// included: one per length 2 to 22, an empty line, and the total; of the
// words that fit every criterion given (all of them when none is).
int runHistogram(const FindArguments& arguments, const std::filesystem::path& programDirectory,
                 FindStreams streams);

}  // namespace lettrix::cli
