#pragma once

#include <filesystem>

#include "FindArguments.h"
#include "FindCommand.h"

namespace lettrix::cli {

// --cryptic CLUE: the answers the clue's readings give among the words that
// fit every other criterion (the --enum or a pattern of crossing letters is
// needed), best first; --relation adds each one's reading.
int runCryptic(const FindArguments& arguments, const std::filesystem::path& programDirectory,
               FindStreams streams);

}  // namespace lettrix::cli
