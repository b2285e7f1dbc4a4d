/*
 * Gives the bytes of a regular file either as a read-only mapping or as a copy in memory that the
 * caller supplies. MappedFile::open and readWholeFile both start with openChecked, which opens the
 * path and judges type and size on the descriptor, and then leave the closing to a Descriptor. A
 * mapping has one owner at a time: a move empties its source, and release unmaps what is held.
 */
#include "lexicon/MappedFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lettrix::lexicon {
namespace {

// Closes its descriptor on every way out of a function; a negative value, from an open that
// failed, is left alone.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

MappedFile::~MappedFile() {
    release();
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapping_(std::exchange(other.mapping_, nullptr)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // Without this check a self-move would unmap the very bytes it is meant to keep.
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapping_ = std::exchange(other.mapping_, nullptr);
    }
    return *this;
}

void MappedFile::release() noexcept {
    // munmap needs the mapped length, so size_ is cleared only afterwards. There is no mapping
    // after an empty file, a move or a failed open.
    if (mapping_) ::munmap(mapping_, size_);
    data_ = nullptr;
    size_ = 0;
    mapping_ = nullptr;
}

namespace {

// Opens `path` for reading and checks what it is. The reason it cannot be
// read, or "" with `size` set.
std::string openChecked(const std::filesystem::path& path, std::uintmax_t maxBytes, int& fd,
                        std::uintmax_t& size) {
    // O_NONBLOCK: opening a pipe without a writer must not wait; the file
    // type is judged on the open descriptor, so nothing can swap it between
    // the check and the read.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::strerror(errno);
    struct stat info {};
    // From here on a refusal returns with `fd` still open, and the caller has to close it.
    if (::fstat(fd, &info) != 0) return std::strerror(errno);
    if (S_ISDIR(info.st_mode)) return "it is a directory";
    if (!S_ISREG(info.st_mode)) return "it is not a regular file";
    size = static_cast<std::uintmax_t>(info.st_size);
    if (size > maxBytes)
        return "the file is too large (" + std::to_string(size) + " bytes; at most " +
               std::to_string(maxBytes) + " are read)";
    return {};
}

}  // namespace

std::string MappedFile::open(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    // The old mapping goes first, so views from an earlier bytes() end here even if the new file
    // is refused.
    release();
    int descriptor = -1;
    std::uintmax_t size = 0;
    const std::string reason = openChecked(path, maxBytes, descriptor, size);
    // Takes over the descriptor before the reason is looked at, since openChecked can refuse a
    // file it has already opened.
    const Descriptor fd(descriptor);
    // An empty file is a success without a mapping, because mmap rejects a length of zero; bytes()
    // is then an empty view.
    if (!reason.empty() || size == 0) return reason;
    // The mapping stays valid after the descriptor is closed on return.
    void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd.get(), 0);
    if (mapping == MAP_FAILED) return std::strerror(errno);
    mapping_ = mapping;
    data_ = static_cast<const char*>(mapping);
    size_ = static_cast<std::size_t>(size);
    return {};
}

std::string readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                          const std::function<char*(std::size_t)>& allocate, std::size_t& size) {
    int descriptor = -1;
    std::uintmax_t fileSize = 0;
    const std::string reason = openChecked(path, maxBytes, descriptor, fileSize);
    const Descriptor fd(descriptor);
    size = 0;
    if (!reason.empty()) return reason;
    char* bytes = allocate(static_cast<std::size_t>(fileSize));
    // A read may deliver less than asked, so each one continues where the last stopped. The size
    // taken at opening is the limit: bytes added to the file later do not overrun the allocated
    // memory.
    while (size < fileSize) {
        const ssize_t got =
            ::read(fd.get(), bytes + size, static_cast<std::size_t>(fileSize) - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::strerror(errno);
        if (got == 0) break;  // the file shrank since its size was read
        size += static_cast<std::size_t>(got);
    }
    return {};
}

}  // namespace lettrix::lexicon
