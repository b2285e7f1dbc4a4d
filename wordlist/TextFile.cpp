#include "wordlist/TextFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace lettrix {
namespace {

std::string tooLarge(std::size_t maxBytes) {
    return "it is too large (at most " + std::to_string(maxBytes) + " bytes are read)";
}

}  // namespace

TextRead readTextStream(std::istream& in, std::size_t maxBytes) {
    TextRead read;
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        const std::string_view block(buffer, static_cast<std::size_t>(in.gcount()));
        // Refused at the first block that shows it: an endless stream of
        // zeros is not read to the size limit.
        if (holdsNul(block)) return {{}, kNulBytesReason};
        read.text.append(block);
        if (read.text.size() > maxBytes) return {{}, tooLarge(maxBytes)};
    }
    if (in.bad()) return {{}, "read error"};
    return read;
}

TextRead readTextFile(const std::filesystem::path& path, std::size_t maxBytes) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec) return {{}, ec.message()};
    if (std::filesystem::is_directory(status)) return {{}, "it is a directory"};
    std::uintmax_t size = 0;
    const bool regular = std::filesystem::is_regular_file(status);
    if (regular) {
        size = std::filesystem::file_size(path, ec);
        if (ec) return {{}, ec.message()};
        if (size > maxBytes) return {{}, tooLarge(maxBytes)};
    }
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) return {{}, errno ? std::strerror(errno) : "cannot open it"};
    if (!regular) return readTextStream(file, maxBytes);
    // A measured file is read in one piece, up to the size measured: one
    // that grew since is read as it was.
    TextRead read;
    read.text.resize(static_cast<std::size_t>(size));
    file.read(read.text.data(), static_cast<std::streamsize>(size));
    read.text.resize(static_cast<std::size_t>(file.gcount()));
    if (file.bad()) return {{}, "read error"};
    if (holdsNul(read.text)) return {{}, kNulBytesReason};
    return read;
}

}  // namespace lettrix
