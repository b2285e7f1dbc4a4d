#include "MappedWordFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "WordListLoader.h"

namespace lettrix::cli {
namespace {

std::string describe(const std::filesystem::path& path, const std::string& reason) {
    return "Cannot read the word list \"" + path.string() + "\": " + reason;
}

// The refusals of loadWordList, in its order, before anything is opened.
std::string checkFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec) return describe(path, ec.message());
    if (std::filesystem::is_directory(status)) return describe(path, "it is a directory");
    if (!std::filesystem::is_regular_file(status))
        return describe(path, "it is not a regular file");
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return describe(path, ec.message());
    if (size > kMaxWordFileBytes)
        return describe(path, "the file is too large (" + std::to_string(size) +
                                  " bytes; at most " + std::to_string(kMaxWordFileBytes) +
                                  " are read)");
    return {};
}

class Descriptor {
  public:
    explicit Descriptor(int fd) noexcept : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const noexcept { return fd_; }

  private:
    int fd_;
};

// Reads up to `size` bytes where the file cannot be mapped; false on an error.
bool readInto(int fd, char* data, std::size_t& size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, data + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    size = got;  // the file may have shrunk since we asked its size
    return true;
}

}  // namespace

void MappedWordFile::Unmap::operator()(char* data) const noexcept {
    ::munmap(data, size);
}

MappedWordFileOpen openWordFile(const std::filesystem::path& path) {
    MappedWordFileOpen open;
    if (open.error = checkFile(path); !open.ok()) return open;
    errno = 0;
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
        open.error = describe(path, std::strerror(errno));
        return open;
    }
    // The size of the open file, not the one checked above: a mapping that
    // reached past the end of a file that shrank meanwhile would fault.
    std::size_t size = std::min<std::size_t>(info.st_size, kMaxWordFileBytes);
    if (size == 0) return open;
    MappedWordFile& file = open.file;
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd.get(), 0);
    if (data != MAP_FAILED) {
        file.mapping_ = {static_cast<char*>(data), MappedWordFile::Unmap{size}};
        file.text_ = {file.mapping_.get(), size};
        return open;
    }
    file.copy_ = std::make_unique_for_overwrite<char[]>(size);
    if (!readInto(fd.get(), file.copy_.get(), size)) {
        open.error = describe(path, std::strerror(errno));
        return open;
    }
    file.text_ = {file.copy_.get(), size};
    return open;
}

}  // namespace lettrix::cli
