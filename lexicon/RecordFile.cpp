#include "lexicon/RecordFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lettrix::lexicon {
namespace {

// Opens `path` for reading and checks that it is a regular file of at most
// maxBytes. Returns the descriptor (or -1) and the reason for a refusal.
std::pair<int, std::string> openRegular(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                        std::uintmax_t& size) {
    // O_NONBLOCK: opening a pipe without a writer must not wait.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {-1, std::strerror(errno)};
    struct stat info {};
    std::string reason;
    if (::fstat(fd, &info) != 0)
        reason = std::strerror(errno);
    else if (S_ISDIR(info.st_mode))
        reason = "it is a directory";
    else if (!S_ISREG(info.st_mode))
        reason = "it is not a regular file";
    else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        reason = "the file is too large (" + std::to_string(info.st_size) + " bytes; at most " +
                 std::to_string(maxBytes) + " are read)";
    if (!reason.empty()) {
        ::close(fd);
        return {-1, reason};
    }
    size = static_cast<std::uintmax_t>(info.st_size);
    return {fd, {}};
}

// pread that retries after a signal; returns the bytes read, 0 at the end
// of the file or on an error.
std::size_t readAt(int fd, char* into, std::size_t count, std::uint64_t offset) {
    for (;;) {
        const ssize_t got = ::pread(fd, into, count, static_cast<off_t>(offset));
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) return 0;
    }
}

}  // namespace

RecordFile::~RecordFile() {
    if (fd_ >= 0) ::close(fd_);
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      size_(std::exchange(other.size_, 0)),
      copy_(std::move(other.copy_)),
      inMemory_(std::exchange(other.inMemory_, false)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = std::exchange(other.size_, 0);
        copy_ = std::move(other.copy_);
        inMemory_ = std::exchange(other.inMemory_, false);
    }
    return *this;
}

std::string RecordFile::open(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = 0;
    copy_.clear();
    inMemory_ = false;
    auto [fd, reason] = openRegular(path, maxBytes, size_);
    fd_ = fd;
    return reason;
}

void RecordFile::keepInMemory() {
    if (fd_ < 0 || inMemory_) return;
    copy_.resize(static_cast<std::size_t>(size_));
    std::size_t filled = 0;
    while (filled < copy_.size()) {
        const std::size_t got = readAt(fd_, copy_.data() + filled, copy_.size() - filled, filled);
        if (got == 0) break;
        filled += got;
    }
    copy_.resize(filled);
    inMemory_ = true;
}

std::string RecordFile::lineAt(std::uint64_t offset, std::size_t maxLength) const {
    std::string line;
    if (inMemory_) {
        if (offset >= copy_.size()) return line;
        const std::string_view rest(copy_.data() + offset, copy_.size() - offset);
        return std::string(rest.substr(0, std::min(rest.find('\n'), maxLength)));
    }
    if (fd_ < 0 || offset > static_cast<std::uint64_t>(INT64_MAX) - (1u << 20)) return line;
    // Most records are a few hundred bytes: one read usually holds the line.
    constexpr std::size_t kChunk = 1024;
    char chunk[kChunk];
    while (line.size() < maxLength) {
        const std::size_t got = readAt(fd_, chunk, kChunk, offset + line.size());
        if (got == 0) break;
        const std::string_view piece(chunk, got);
        const auto end = piece.find('\n');
        line.append(piece.substr(0, end));
        if (end != std::string_view::npos) break;
    }
    if (line.size() > maxLength) line.resize(maxLength);
    return line;
}

std::string RecordFile::bytesAt(std::uint64_t offset, std::size_t count) const {
    std::string bytes;
    if (inMemory_) {
        if (offset < copy_.size())
            bytes.assign(copy_.data() + offset,
                         std::min<std::uint64_t>(count, copy_.size() - offset));
        return bytes;
    }
    if (fd_ < 0 || offset >= size_) return bytes;
    bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset)));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const std::size_t got =
            readAt(fd_, bytes.data() + filled, bytes.size() - filled, offset + filled);
        if (got == 0) break;
        filled += got;
    }
    bytes.resize(filled);
    return bytes;
}

std::uint64_t RecordFile::nextLineStart(std::uint64_t at, std::uint64_t from,
                                        std::uint64_t end) const {
    if (at <= from) return from;
    // A line starts at `at` when the byte before it ends a line.
    constexpr std::size_t kChunk = 4096;
    char chunk[kChunk];
    for (std::uint64_t scan = at - 1; scan < end;) {
        const std::size_t got = readAt(fd_, chunk, kChunk, scan);
        if (got == 0) break;
        const std::string_view piece(chunk, got);
        if (const auto newline = piece.find('\n'); newline != std::string_view::npos)
            return std::min<std::uint64_t>(scan + newline + 1, end);
        scan += got;
    }
    return end;
}

std::string RecordFile::findSorted(std::string_view key, std::uint64_t from) const {
    if (fd_ < 0 || key.empty() || key.find(' ') != std::string_view::npos) return {};
    // Enough of the line at `start` to order its first field against the
    // key. Each step of the search reads its line's start this way and the
    // search takes a few dozen steps, so one read each counts.
    const auto fieldAt = [&](std::uint64_t start) {
        char head[256];
        if (key.size() + 2 > sizeof head) {
            std::string probe = lineAt(start, key.size() + 2);
            return probe.substr(0, probe.find(' '));
        }
        const std::string_view probe(head, readAt(fd_, head, key.size() + 2, start));
        return std::string(probe.substr(0, std::min(probe.find(' '), probe.find('\n'))));
    };
    // Every line that may hold the key starts in [low, high).
    std::uint64_t low = from;
    std::uint64_t high = size_;
    while (low < high) {
        std::uint64_t start = nextLineStart(low + (high - low) / 2, from, high);
        if (start >= high) start = nextLineStart(low, from, high);  // the range's first line
        if (start >= high) break;
        const std::string field = fieldAt(start);
        const int order = key.compare(field);
        if (order == 0) {
            std::string line = lineAt(start, std::size_t{1} << 26);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
        if (order < 0)
            high = start;
        else
            low = start + 1;
    }
    return {};
}

std::string readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                          FileBytes& bytes) {
    bytes.clear();
    std::uintmax_t size = 0;
    auto [fd, reason] = openRegular(path, maxBytes, size);
    if (fd < 0) return reason;
    // The file may grow or shrink while it is read: read what is there, up
    // to the size it had and never more than maxBytes.
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const std::size_t got = readAt(fd, bytes.data() + filled, bytes.size() - filled, filled);
        if (got == 0) break;
        filled += got;
    }
    bytes.resize(filled);
    ::close(fd);
    return {};
}

}  // namespace lettrix::lexicon
