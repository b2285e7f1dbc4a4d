#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace lettrix::lexicon {

// A regular file mapped read-only into memory: its bytes are read by the
// system on first touch, so opening a large file costs next to nothing.
class MappedFile {
  public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Maps the file at `path`; the system reads only the pages used.
    // Returns an empty string on success, else the reason (without the
    // path): a missing or unreadable file, a directory, anything that is not
    // a regular file (a pipe, a device), or a file of more than `maxBytes`
    // bytes.
    std::string open(const std::filesystem::path& path, std::uintmax_t maxBytes);

    std::string_view bytes() const noexcept { return {data_, size_}; }

  private:
    void release() noexcept;

    const char* data_ = nullptr;
    std::size_t size_ = 0;
    void* mapping_ = nullptr;
};

// Reads the whole file at `path`, refused for the same reasons as
// MappedFile::open, with plain reads into memory that `allocate(size)`
// returns (a char* to `size` bytes); `size` is then the bytes read, fewer
// when the file shrank meanwhile. For a file read through at once and kept:
// a copy outlives any later change to the file.
std::string readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                          const std::function<char*(std::size_t)>& allocate, std::size_t& size);

}  // namespace lettrix::lexicon
