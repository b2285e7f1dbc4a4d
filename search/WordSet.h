#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

#include "search/RunLimits.h"

namespace lettrix {

// A previous result set can hold no more words than a run can store.
inline constexpr std::size_t kMaxSetWords = kResultLimit - 1;
// Far above what 177,999 words need; keeps a wrong file (a disk image, an
// endless stream) from filling the memory before it is refused.
inline constexpr std::size_t kMaxSetBytes = 64u * 1024u * 1024u;

struct WordSetRead {
    std::vector<std::string> words;
    std::string error;  // empty when the set was read

    bool ok() const noexcept { return error.empty(); }
};

// Reads a result set, one word a line, lines ended by LF, CR LF or a lone
// CR; the end of the last line may be missing, and blank lines are skipped.
// A line's word is its first tab-separated field, without blanks around
// it. A set with a NUL byte is refused. `name` names the source in errors.
WordSetRead readWordSet(std::istream& in, const std::string& name);

// Reads the set from a file, or from `in` when `path` is "-".
WordSetRead readWordSet(const std::string& path, std::istream& in);

}  // namespace lettrix
