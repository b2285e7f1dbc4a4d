// Runs one lettrix-find command in-process, the way runLettrixFind would
// after parsing, and keeps what it printed and its exit status.
#pragma once

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/FindArguments.h"

namespace lettrix::testing {

struct FindOutcome {
    int status;
    std::string out;
    std::string err;
};

// `adjust` may change the parsed arguments before the command runs (a
// fixture in place of an installed file); a parse error is status 2, as the
// program gives it.
inline FindOutcome runFindCommand(const std::vector<std::string>& args,
                                  const std::filesystem::path& programDirectory,
                                  const std::string& input = "",
                                  const std::function<void(cli::FindArguments&)>& adjust = {}) {
    cli::FindArgumentsResult parsed = cli::parseFindArguments(args);
    if (!parsed.ok()) return {2, "", parsed.error};
    if (adjust) adjust(parsed.arguments);
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status =
        cli::commandOf(parsed.arguments.mode)(parsed.arguments, programDirectory, {in, out, err});
    return {status, out.str(), err.str()};
}

}  // namespace lettrix::testing
