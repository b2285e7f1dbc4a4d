#include "MappedFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lettrix::lexicon {
namespace {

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
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapping_ = std::exchange(other.mapping_, nullptr);
    }
    return *this;
}

void MappedFile::release() noexcept {
    if (mapping_) ::munmap(mapping_, size_);
    data_ = nullptr;
    size_ = 0;
    mapping_ = nullptr;
}

std::string MappedFile::open(const std::filesystem::path& path, std::uintmax_t maxBytes,
                             Reading reading) {
    release();
    // O_NONBLOCK: opening a pipe without a writer must not wait; the file
    // type is judged on the open descriptor, so nothing can swap it between
    // the check and the mapping.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return std::strerror(errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return std::strerror(errno);
    if (S_ISDIR(info.st_mode)) return "it is a directory";
    if (!S_ISREG(info.st_mode)) return "it is not a regular file";
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > maxBytes)
        return "the file is too large (" + std::to_string(size) + " bytes; at most " +
               std::to_string(maxBytes) + " are read)";
    if (size == 0) return {};
    const int flags = MAP_PRIVATE | (reading == ReadAll ? MAP_POPULATE : 0);
    void* mapping = ::mmap(nullptr, size, PROT_READ, flags, fd.get(), 0);
    if (mapping == MAP_FAILED) return std::strerror(errno);
    mapping_ = mapping;
    data_ = static_cast<const char*>(mapping);
    size_ = static_cast<std::size_t>(size);
    return {};
}

}  // namespace lettrix::lexicon
