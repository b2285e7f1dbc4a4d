#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/FindArguments.h"
#include "cli/Output.h"
#include "session/QuerySession.h"

namespace lettrix::cli {

// Each command of lettrix-find: the arguments, the folder of the program
// (the default word list and the commonness file lie there), the streams;
// it returns the exit status.
using Command = int (*)(const FindArguments& arguments,
                        const std::filesystem::path& programDirectory, FindStreams streams);

// The session a command runs over, opened as the arguments ask (`wholeList`:
// the list read whole; `scanned` false: never scanned); null after the line
// that says why it cannot be: nothing asked, a source that cannot be read.
std::unique_ptr<session::QuerySession> openSession(const FindArguments& arguments,
                                                   const std::filesystem::path& programDirectory,
                                                   FindStreams streams, bool wholeList,
                                                   bool scanned = true);

// The search, exactly as a GO run would find it: the same corrections,
// compile, choice of scan and order of the words found; with --phrases,
// WordNet's phrases after them; with --phrase or a word-game --enum, the
// multi-word anagrams of the --anagram letters instead.
int runFind(const FindArguments& arguments, const std::filesystem::path& programDirectory,
            FindStreams streams);

// --why WORD: whether the word fits, then one line for each criterion given
// saying whether it meets it. kExitFound when it fits, kExitNoneFound when
// not, kExitError when the query cannot run.
int runWhy(const FindArguments& arguments, const std::filesystem::path& programDirectory,
           FindStreams streams);

// --near: the words that fail exactly one test, each with a tab and the
// criterion it fails, in the order of the words read. A filter (--means)
// is never the one missed: its words alone are listed.
int runNear(const FindArguments& arguments, const std::filesystem::path& programDirectory,
            FindStreams streams);

// --reversals: the words that fit every criterion given and whose reversal
// is also a word of the list, in list order (the set's order within a set),
// as the window's reversal search lists them when nothing else is given.
int runReversals(const FindArguments& arguments, const std::filesystem::path& programDirectory,
                 FindStreams streams);

// --histogram: the lines the window's length histogram draws, blanks
// included, of the words that fit every criterion given.
int runHistogram(const FindArguments& arguments, const std::filesystem::path& programDirectory,
                 FindStreams streams);

// --cryptic CLUE: the answers the clue's readings give among the words
// that fit every other criterion, best first (ten, or --max-results);
// --relation adds each one's reading.
int runCryptic(const FindArguments& arguments, const std::filesystem::path& programDirectory,
               FindStreams streams);

// The command the arguments' mode names.
Command commandOf(FindMode mode);

// lettrix-find as a whole: the arguments after the program's name read,
// then --help, --version or the command they ask for. `version` is what
// --version prints after the program's name.
int runLettrixFind(const std::vector<std::string>& args,
                   const std::filesystem::path& programDirectory, FindStreams streams,
                   std::string_view version);

}  // namespace lettrix::cli
