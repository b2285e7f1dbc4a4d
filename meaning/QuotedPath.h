#pragma once

#include <filesystem>
#include <string>

namespace lettrix::meaning {

// A file's path in double quotes, as the warnings name it.
inline std::string quoted(const std::filesystem::path& path) {
    std::string text(1, '"');
    text.append(path.string()).push_back('"');
    return text;
}

}  // namespace lettrix::meaning
