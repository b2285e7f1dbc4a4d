#pragma once

#include <cstdint>
#include <filesystem>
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

    // ReadAll asks the system to read the whole file at once, for a file
    // that is about to be read through; OnDemand reads only the pages used.
    enum Reading { OnDemand, ReadAll };

    // Maps the file at `path`. Returns an empty string on success, else the
    // reason (without the path): a missing or unreadable file, a directory,
    // anything that is not a regular file (a pipe, a device), or a file of
    // more than `maxBytes` bytes.
    std::string open(const std::filesystem::path& path, std::uintmax_t maxBytes,
                     Reading reading = OnDemand);

    std::string_view bytes() const noexcept { return {data_, size_}; }

  private:
    void release() noexcept;

    const char* data_ = nullptr;
    std::size_t size_ = 0;
    void* mapping_ = nullptr;
};

}  // namespace lettrix::lexicon
