#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>

namespace lettrix {

// Why a text holding a NUL byte is refused: no text file holds one, so it
// is some other kind of file, and its "words" would be garbage.
inline constexpr const char* kNulBytesReason = "it holds NUL bytes, so it is not a text file";

// Whether bytes read as text hold a NUL byte, and so are no text.
inline bool holdsNul(std::string_view text) noexcept {
    return text.find('\0') != std::string_view::npos;
}

struct TextRead {
    std::string text;
    std::string error;  // the reason alone, for the caller to say what was read

    bool ok() const noexcept { return error.empty(); }
};

// The whole of a stream such as standard input, which can be neither
// measured nor read twice. Past `maxBytes` it stops with an error, so that
// a wrong source (a disk image, an endless stream) cannot fill the memory
// before it is refused. A NUL byte is refused.
TextRead readTextStream(std::istream& in, std::size_t maxBytes);

// The whole of a file: a regular one is measured first and refused when
// over `maxBytes`; any other that can be read (a pipe, `<(command)`) is
// streamed as readTextStream does. A directory, a missing or unreadable
// file, and a NUL byte are refused. Never throws.
TextRead readTextFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace lettrix
