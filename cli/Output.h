#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string_view>

namespace lettrix::cli {

// Exit statuses, as grep has them.
inline constexpr int kExitFound = 0;
inline constexpr int kExitNoneFound = 1;
inline constexpr int kExitError = 2;

// Where a command reads and writes.
struct FindStreams {
    std::istream& in;   // the word list or set given as -
    std::ostream& out;  // the words found, or their number
    std::ostream& err;  // errors and warnings, one line each
};

// The one voice of lettrix-find on standard error: each line after the
// program's name, whatever says it (a progress line too).
inline constexpr std::string_view kVoice = "lettrix-find: ";
void say(std::ostream& err, std::string_view line);

// Says `line` and gives the status of an error.
int failWith(std::ostream& err, std::string_view line);

// The status of a command whose output is written: an error, said once,
// when a write failed; otherwise whether anything was found.
int statusOf(bool written, std::size_t found, std::ostream& err);

}  // namespace lettrix::cli
