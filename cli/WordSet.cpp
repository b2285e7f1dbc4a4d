/*
 * Reads a set of words, one a line, from a file or standard input, and refuses an oversized set
 * rather than cutting it short. The path overload chooses the stream and its name for messages,
 * then hands over to the stream overload, which reads, splits and drops blank lines. A failure
 * travels as text in the error field, with no words beside it.
 */
#include "WordSet.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "TextLines.h"
#include "WordListLoader.h"

namespace lettrix::cli {
namespace {

std::string failure(const std::string& name, const std::string& reason) {
    return "cannot read the word set " + name + ": " + reason;
}

// The whole stream, or an error once it passes kMaxSetBytes.
std::string readAll(std::istream& in, const std::string& name, std::string& error) {
    std::string content;
    char buffer[1 << 16];
    // The last read usually comes up short and fails, so gcount tells whether bytes remain to
    // append: of 70000 bytes the first pass takes 65536 and the second, though failed, 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        content.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked after each chunk, so endless input stops at most one buffer past the limit.
        if (content.size() > kMaxSetBytes) {
            error = failure(name, "it is larger than " + std::to_string(kMaxSetBytes) + " bytes");
            return {};
        }
    }
    if (in.bad()) error = failure(name, "read error");
    if (content.find('\0') != std::string::npos) error = failure(name, kNulBytesReason);
    return content;
}

}  // namespace

WordSetRead readWordSet(std::istream& in, const std::string& name) {
    WordSetRead read;
    const std::string content = readAll(in, name, read.error);
    if (!read.ok()) return read;
    // A blank line is no word, in a set as in a word list.
    read.words = splitLines(content);
    std::erase_if(read.words, [](const std::string& line) { return isBlankLine(line); });
    if (read.words.size() > kMaxSetWords) {
        read.error = failure(name, "it holds " + std::to_string(read.words.size()) +
                                       " words, more than the " + std::to_string(kMaxSetWords) +
                                       " a search can find");
        read.words.clear();
    }
    return read;
}

WordSetRead readWordSet(const std::string& path, std::istream& in) {
    if (path == "-") return readWordSet(in, "from standard input");
    const std::string name = "\"" + path + "\"";
    std::error_code ec;
    // Some systems open a directory as a file and fail only on reading. The error_code form does
    // not throw, so a missing path goes on to the open below.
    if (std::filesystem::is_directory(path, ec)) return {{}, failure(name, "it is a directory")};
    // Cleared first, or an older error could be reported as the reason.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) return {{}, failure(name, errno ? std::strerror(errno) : "cannot open it")};
    return readWordSet(file, name);
}

}  // namespace lettrix::cli
