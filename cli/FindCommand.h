#pragma once

#include <filesystem>
#include <istream>
#include <ostream>

#include "FindArguments.h"

namespace lettrix::cli {

// Exit statuses, as grep has them.
inline constexpr int kExitFound = 0;
inline constexpr int kExitNoneFound = 1;
inline constexpr int kExitError = 2;

// Where a search reads and writes.
struct FindStreams {
    std::istream& in;   // the set of --within -
    std::ostream& out;  // the words found, or their number
    std::ostream& err;  // errors and warnings, one line each
};

// Runs the search the arguments ask for, exactly as a GO run would: the
// same corrections, compile, choice of scan and order of the words found.
// `programDirectory` holds the default word list. Returns the exit status.
int runFind(const FindArguments& arguments, const std::filesystem::path& programDirectory,
            FindStreams streams);

}  // namespace lettrix::cli
