// lettrix-find: the search of the Lettrix window from a terminal or a script.
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"
#include "FindArguments.h"
#include "ProgramDirectory.h"

int main(int argc, char** argv) {
    using namespace lettrix::cli;
    std::ios::sync_with_stdio(false);
    const FindArgumentsResult parsed =
        parseFindArguments(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (!parsed.ok()) return failWith(std::cerr, parsed.error + " (see lettrix-find --help)");
    // The usage and the version fail like any other output: with the reason.
    const auto printed = [](const std::string& text) {
        std::cout << text << std::flush;
        return statusOf(static_cast<bool>(std::cout), 1, std::cerr);
    };
    if (parsed.arguments.mode == FindMode::Help) return printed(findUsage());
    if (parsed.arguments.mode == FindMode::Version)
        return printed("lettrix-find " LETTRIX_VERSION "\n");
    const auto directory = programDirectory(argc > 0 ? argv[0] : nullptr);
    return commandOf(parsed.arguments.mode)(parsed.arguments, directory,
                                            {std::cin, std::cout, std::cerr});
}
