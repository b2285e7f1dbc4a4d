#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "FindArguments.h"
#include "Lexicon.h"
#include "WordList.h"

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

// Reads the word list of --words, or the default one. On failure writes one
// line to `streams.err` and returns nothing; warns when words were ignored.
std::optional<WordList> readWordListFor(const FindArguments& arguments,
                                        const std::filesystem::path& programDirectory,
                                        FindStreams streams);

// Writes the words one a line, or only their number; false when writing failed.
bool reportWords(const std::vector<std::string_view>& words, bool countOnly, std::ostream& out);

// How a query's lexicon warns, once per source that cannot be read.
lexicon::Lexicon::OnFailure lexiconWarnings(std::ostream& err);

// Runs the search the arguments ask for, exactly as a GO run would: the
// same corrections, compile, choice of scan and order of the words found.
// `programDirectory` holds the default word list. Returns the exit status.
int runFind(const FindArguments& arguments, const std::filesystem::path& programDirectory,
            FindStreams streams);

}  // namespace lettrix::cli
