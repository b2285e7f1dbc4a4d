#include "wordlist/WordBlockReader.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "wordlist/MappedReadGuard.h"
#include "wordlist/WordListLoader.h"

namespace lettrix {
namespace {

constexpr auto& describe = describeWordFileError;

// Where the last whole line of `bytes` ends: just past its last LF, or, in
// a file of lone CRs, past the last CR that is known not to begin a CR LF.
// 0 when `bytes` holds no whole line.
std::size_t wholeLinesEnd(const char* bytes, std::size_t size) {
    if (const void* lf = ::memrchr(bytes, '\n', size))
        return static_cast<std::size_t>(static_cast<const char*>(lf) - bytes) + 1;
    if (size < 2) return 0;
    if (const void* cr = ::memrchr(bytes, '\r', size - 1))
        return static_cast<std::size_t>(static_cast<const char*>(cr) - bytes) + 1;
    return 0;
}

}  // namespace

WordBlockReader::WordBlockReader(WordBlockReader&& other) noexcept {
    *this = std::move(other);
}

WordBlockReader& WordBlockReader::operator=(WordBlockReader&& other) noexcept {
    if (this == &other) return *this;
    if (fd_ >= 0) ::close(fd_);
    path_ = std::move(other.path_);
    fd_ = std::exchange(other.fd_, -1);
    size_ = other.size_;
    read_ = other.read_;
    buffer_ = std::move(other.buffer_);
    capacity_ = std::exchange(other.capacity_, 0);
    filled_ = std::exchange(other.filled_, 0);
    handedOut_ = std::exchange(other.handedOut_, 0);
    atEnd_ = other.atEnd_;
    if (mapped_ != nullptr) ::munmap(const_cast<char*>(mapped_), mappedSize_);
    mapped_ = std::exchange(other.mapped_, nullptr);
    mappedSize_ = std::exchange(other.mappedSize_, 0);
    mappedHandedOut_ = other.mappedHandedOut_;
    shape_ = other.shape_;
    hasShape_ = other.hasShape_;
    error_ = std::move(other.error_);
    return *this;
}

WordBlockReader::~WordBlockReader() {
    if (fd_ >= 0) ::close(fd_);
    if (mapped_ != nullptr) ::munmap(const_cast<char*>(mapped_), mappedSize_);
}

bool WordBlockReader::rewind() {
    if (mapped_ != nullptr) {
        mappedHandedOut_ = false;
        return true;
    }
    if (::lseek(fd_, 0, SEEK_SET) != 0) {
        error_ = describe(path_, std::strerror(errno));
        return false;
    }
    read_ = filled_ = handedOut_ = 0;
    atEnd_ = false;
    return true;
}

// Reads once into the free end of the buffer, growing it when it is full.
bool WordBlockReader::fill() {
    if (read_ >= size_) {  // all there is to read: no buffer grows for nothing
        atEnd_ = true;
        return true;
    }
    if (filled_ == capacity_) {
        auto larger = std::make_unique_for_overwrite<char[]>(capacity_ * 2);
        std::memcpy(larger.get(), buffer_.get(), filled_);
        buffer_ = std::move(larger);
        capacity_ *= 2;
    }
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::uintmax_t>(capacity_ - filled_, size_ - read_));
    ssize_t got = 0;
    do {
        got = wanted == 0 ? 0 : ::read(fd_, buffer_.get() + filled_, wanted);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        error_ = describe(path_, std::strerror(errno));
        return false;
    }
    // The file may have shrunk since its size was checked; it is read up to
    // that size and no further if it grew.
    atEnd_ = got == 0;
    if (holdsNul({buffer_.get() + filled_, static_cast<std::size_t>(got)})) {
        error_ = describe(path_, kNulBytesReason);
        return false;
    }
    filled_ += static_cast<std::size_t>(got);
    read_ += static_cast<std::uintmax_t>(got);
    return true;
}

std::string_view WordBlockReader::nextMapped() {
    if (mappedHandedOut_) return {};
    mappedHandedOut_ = true;
    const std::string_view text(mapped_, mappedSize_);
    // The one pass a scan needs of the text anyway finds a NUL byte too.
    shape_ = plainShapeOf(text);
    hasShape_ = true;
    if (shape_.holdsNul) {
        error_ = describe(path_, kNulBytesReason);
        return {};
    }
    return text;
}

std::string_view WordBlockReader::next() {
    hasShape_ = false;
    if (!error_.empty()) return {};
    if (mapped_ != nullptr) return nextMapped();
    // What followed the last block's whole lines opens this one.
    std::memmove(buffer_.get(), buffer_.get() + handedOut_, filled_ - handedOut_);
    filled_ -= handedOut_;
    handedOut_ = 0;
    while (!atEnd_ && filled_ < capacity_)
        if (!fill()) return {};
    std::size_t end = atEnd_ ? filled_ : wholeLinesEnd(buffer_.get(), filled_);
    while (end == 0 && !atEnd_) {  // one line fills the whole buffer
        if (!fill()) return {};
        end = atEnd_ ? filled_ : wholeLinesEnd(buffer_.get(), filled_);
    }
    handedOut_ = end;
    return {buffer_.get(), end};
}

WordBlocksOpen openWordBlocks(const std::filesystem::path& path, std::size_t blockBytes) {
    WordBlocksOpen open;
    std::uintmax_t size = 0;
    if (open.error = checkWordFile(path, size); !open.ok()) return open;
    errno = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        open.error = describe(path, std::strerror(errno));
        return open;
    }
    WordBlockReader& file = open.file;
    file.path_ = path;
    file.fd_ = fd;
    file.size_ = size;
    if (blockBytes == WordBlockReader::kWholeFile && size > 0 &&
        size <= WordBlockReader::kWholeFileBytes) {
        guardMappedReads();
        void* mapped = ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ,
                              MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (mapped != MAP_FAILED) {
            file.mapped_ = static_cast<const char*>(mapped);
            file.mappedSize_ = static_cast<std::size_t>(size);
            return open;
        }
    }
    if (blockBytes == WordBlockReader::kWholeFile)
        // One more byte than the file holds: the first read fills all but
        // it, and the next finds the end without growing the buffer.
        blockBytes = size < WordBlockReader::kWholeFileBytes ? static_cast<std::size_t>(size) + 1
                                                             : WordBlockReader::kBlockBytes;
    file.capacity_ = std::max<std::size_t>(blockBytes, 2);
    file.buffer_ = std::make_unique_for_overwrite<char[]>(file.capacity_);
    return open;
}

}  // namespace lettrix
