#pragma once

#include <string>
#include <vector>

namespace lettrix::cli {

struct FindArguments;

// --minus and --plus are folded into the --anagram letters before the
// options are read; one still here has no --anagram to act on, which the
// option table's rule of partners says.
std::string applyFolded(FindArguments& a, const std::string& v);

// The arguments with every --minus and --plus folded into the letters of
// the one --anagram (they adjust its fodder wherever they stand), or one
// line saying why they cannot be.
struct FoldedArguments {
    std::vector<std::string> args;
    std::string error;
};
FoldedArguments foldFodderOptions(const std::vector<std::string>& args);

}  // namespace lettrix::cli
