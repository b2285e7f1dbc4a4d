#include "lexicon/ProgramDirectory.h"

#include <system_error>

namespace lettrix::lexicon {

std::filesystem::path programDirectory(const char* argv0) {
    std::error_code ec;
    // The kernel names the running program by its resolved path: one
    // readlink, where canonical() would resolve each of its parts again.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && self.is_absolute()) return self.parent_path();
    if (argv0 == nullptr || *argv0 == '\0') return std::filesystem::current_path(ec);
    const auto named = std::filesystem::weakly_canonical(argv0, ec);
    return ec ? std::filesystem::path(argv0).parent_path() : named.parent_path();
}

}  // namespace lettrix::lexicon
