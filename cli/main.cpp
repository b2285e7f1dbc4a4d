// lettrix-find: the search of the Lettrix window from a terminal or a script.
#include <iostream>
#include <string>
#include <vector>

#include "FindArguments.h"
#include "FindCommand.h"
#include "ProgramDirectory.h"
#include "ToolCommands.h"
#include "WhyCommand.h"

int main(int argc, char** argv) {
    using namespace lettrix::cli;
    std::ios::sync_with_stdio(false);
    const FindArgumentsResult parsed =
        parseFindArguments(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (!parsed.ok()) {
        std::cerr << "lettrix-find: " << parsed.error << " (see lettrix-find --help)\n";
        return kExitError;
    }
    // The usage and the version fail like any other output: with the reason.
    const auto printed = [](const std::string& text) {
        std::cout << text;
        if (std::cout.flush()) return kExitFound;
        std::cerr << "lettrix-find: cannot write the output\n";
        return kExitError;
    };
    switch (parsed.arguments.mode) {
        case FindMode::Help:
            return printed(findUsage());
        case FindMode::Version:
            return printed("lettrix-find " LETTRIX_VERSION "\n");
        case FindMode::Find:
        case FindMode::Why:
        case FindMode::Near:
        case FindMode::Reversals:
        case FindMode::Histogram:
            break;
    }
    const auto directory = programDirectory(argc > 0 ? argv[0] : nullptr);
    const FindStreams streams{std::cin, std::cout, std::cerr};
    if (parsed.arguments.mode == FindMode::Reversals)
        return runReversals(parsed.arguments, directory, streams);
    if (parsed.arguments.mode == FindMode::Histogram)
        return runHistogram(parsed.arguments, directory, streams);
    if (parsed.arguments.mode == FindMode::Why) return runWhy(parsed.arguments, directory, streams);
    if (parsed.arguments.mode == FindMode::Near)
        return runNear(parsed.arguments, directory, streams);
    return runFind(parsed.arguments, directory, streams);
}
