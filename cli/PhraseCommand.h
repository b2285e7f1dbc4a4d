#pragma once

#include <filesystem>

#include "FindArguments.h"
#include "FindCommand.h"

namespace lettrix::cli {

// The multi-word anagrams of --anagram with --phrase or --enum: the words
// of the list (or of --within) under --common, the phrases filtered by the
// patterns and the other tile rules as written, shown in the order asked
// with the score and blank columns. Returns the exit status; a line on
// standard error says when --max-results stopped the search.
int runPhrases(const FindArguments& arguments, const std::filesystem::path& programDirectory,
               FindStreams streams);

}  // namespace lettrix::cli
