#pragma once

#include <filesystem>

namespace lettrix::lexicon {

// The directory that holds the running program, with every symbolic link
// resolved, so that a link in <prefix>/bin still finds the word list that
// lies beside the real program. `argv0` is the fallback where the system
// cannot name the running program. The lexicon and the word list are
// looked for there (lexiconBeside).
std::filesystem::path programDirectory(const char* argv0);

}  // namespace lettrix::lexicon
