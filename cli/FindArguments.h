#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "SearchCriteria.h"

namespace lettrix::cli {

// Find is the grid search; Reversals and Histogram are the two word-list
// tools, which ignore the grid.
enum class FindMode { Find, Reversals, Histogram, Help, Version };

// What the command line asks for, before anything is read or searched.
struct FindArguments {
    FindMode mode = FindMode::Find;
    std::optional<std::string> wordsPath;   // --words; the default list otherwise
    std::optional<std::string> withinPath;  // --within; "-" is standard input
    bool countOnly = false;                 // --count
    SlotEntries slots;                      // as the window's slot grid holds them
    std::array<bool, kSlotCount> slotGiven{};
    SearchOptions options;  // lengthText, the three check boxes, searchWithinSet

    // The window's criterion check: some slot or the length box holds text.
    bool hasCriterion() const;
};

// Either the parsed arguments or one line saying what is wrong with them.
struct FindArgumentsResult {
    FindArguments arguments;
    std::string error;

    bool ok() const noexcept { return error.empty(); }
};

// Parses the arguments after the program name. Never exits, never throws
// on bad input: every problem comes back as `error`.
FindArgumentsResult parseFindArguments(const std::vector<std::string>& args);

// The text of --help.
std::string findUsage();

}  // namespace lettrix::cli
