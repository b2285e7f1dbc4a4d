#pragma once

#include <filesystem>

#include "FindArguments.h"
#include "FindCommand.h"

namespace lettrix::cli {

// --why WORD: whether the word fits, then one line for each criterion given
// saying whether it meets it. kExitFound when it fits, kExitNoneFound when
// not, kExitError when the query cannot run.
int runWhy(const FindArguments& arguments, const std::filesystem::path& programDirectory,
           FindStreams streams);

// --near: the words that fail exactly one criterion, each with a tab and the
// criterion it fails, in the order of the word list (or of the --within set).
int runNear(const FindArguments& arguments, const std::filesystem::path& programDirectory,
            FindStreams streams);

}  // namespace lettrix::cli
