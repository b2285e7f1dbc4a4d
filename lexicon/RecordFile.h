#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lexicon/LargePages.h"

namespace lettrix::lexicon {

// Bytes read from a file: in large pages, and not zeroed before the read
// fills them, so that copying a file of megabytes costs the copy alone.
template <class T>
struct UninitializedLargeAllocator : LargePageAllocator<T> {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = UninitializedLargeAllocator<U>;
    };
    UninitializedLargeAllocator() = default;
    template <class U>
    UninitializedLargeAllocator(const UninitializedLargeAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};
using FileBytes = std::vector<char, UninitializedLargeAllocator<char>>;

inline std::string_view viewOf(const FileBytes& bytes) noexcept {
    return {bytes.data(), bytes.size()};
}

// A file of lines read one line at a time, at a byte offset, with pread: a
// WordNet data file, of which a lookup needs a handful of records. Nothing is
// mapped, so a file cut short or rewritten while it is open only makes reads
// come back short or empty; it can never fault the program.
class RecordFile {
  public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens the file at `path`. Returns an empty string on success, else the
    // reason (without the path), as MappedFile::open does.
    std::string open(const std::filesystem::path& path, std::uintmax_t maxBytes);

    // The line that starts at `offset`, without its line end; empty when
    // the file holds nothing there. A line longer than `maxLength` is cut.
    std::string lineAt(std::uint64_t offset, std::size_t maxLength = 1u << 16) const;

    // The `count` bytes from `offset` on, fewer where the file ends sooner:
    // one read for a span whose place and length are known.
    std::string bytesAt(std::uint64_t offset, std::size_t count) const;

    // The line whose first field (the text before its first blank) is `key`,
    // in a file whose lines from byte `from` on are sorted by that field:
    // a binary search that reads a few dozen bytes at each of its steps, so
    // a large sorted file costs no more than the lines it looks at. Empty
    // when no line has that key; a file out of order only makes it miss.
    std::string findSorted(std::string_view key, std::uint64_t from = 0) const;

    // Reads the whole file into memory now, so that lineAt() reads no more:
    // for a pass that needs hundreds of records, where one read costs less
    // than a system call each. A copy, so it stays valid whatever happens to
    // the file.
    void keepInMemory();

    // The size the file had when it was opened.
    std::uintmax_t openedSize() const noexcept { return size_; }

  private:
    std::uint64_t nextLineStart(std::uint64_t at, std::uint64_t from, std::uint64_t end) const;

    int fd_ = -1;
    std::uintmax_t size_ = 0;
    FileBytes copy_;
    bool inMemory_ = false;
};

// Reads the whole regular file at `path` into `bytes`. Returns an empty
// string on success, else the reason, with the same checks as
// MappedFile::open. A copy, unlike a mapping, stays valid whatever happens
// to the file afterwards.
std::string readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                          FileBytes& bytes);

}  // namespace lettrix::lexicon
