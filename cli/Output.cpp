/*
 * Words the messages on standard error and turns a command's outcome into its exit status.
 */
#include "cli/Output.h"

namespace lettrix::cli {

void say(std::ostream& err, std::string_view line) {
    err << kVoice << line << '\n';
}

int failWith(std::ostream& err, std::string_view line) {
    say(err, line);
    return kExitError;
}

// A failed write outranks the count, so it gives 2 even with words found.
int statusOf(bool written, std::size_t found, std::ostream& err) {
    if (!written) return failWith(err, "cannot write the output");
    return found == 0 ? kExitNoneFound : kExitFound;
}

}  // namespace lettrix::cli
