#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lettrix::app {

// What the window program's command line asks for. It is read before the
// windowing system is touched, so that --help, --version and a mistake are
// answered on a terminal without a display.
enum class ProgramAction { OpenWindow, Help, Version, Error };

struct ProgramArguments {
    ProgramAction action = ProgramAction::OpenWindow;
    // FILE or --words FILE; the list beside the program otherwise.
    std::optional<std::string> wordList;
    // --lang CODE: the language of the words; English when not given.
    std::optional<std::string> language;
    // For Error: one line saying what is wrong.
    std::string error;
};

// Exit status for a command line that cannot be followed.
inline constexpr int kExitUsage = 2;

// Parses the arguments after the program name. The toolkit's own options
// (-platform NAME, -style NAME, -reverse, ...) are passed over here, with
// their values, and left for the toolkit to take. Never throws.
ProgramArguments parseProgramArguments(const std::vector<std::string>& args);

// The text of --help.
std::string programUsage();

}  // namespace lettrix::app
