#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "wordlist/PlainWords.h"

namespace lettrix {

// A word file read from its start in blocks of whole lines, through one
// buffer that is reused for every block: a query reads the list once, and
// what it reads stays in the processor's cache while it is scanned.
class WordBlockReader {
  public:
    // Blocks of this size keep the buffer in the second-level cache; a line
    // longer than the buffer makes it grow.
    static constexpr std::size_t kBlockBytes = std::size_t{1} << 17;
    // As a block size: the whole file in one block, mapped into memory,
    // when it is at most kWholeFileBytes (blocks of kBlockBytes otherwise).
    // A query reads its list once, and a mapping hands it the bytes where
    // the system already holds them: reading them costs a copy and fresh
    // memory to copy them into, which together took longer than the scan.
    // Where the file cannot be mapped, it is read whole with one call. A
    // mapped file that another program cuts short while it is read ends the
    // process with one line and status 2 (guardMappedReads).
    static constexpr std::size_t kWholeFile = 0;
    static constexpr std::size_t kWholeFileBytes = std::size_t{32} << 20;

    WordBlockReader() = default;
    WordBlockReader(WordBlockReader&& other) noexcept;
    WordBlockReader& operator=(WordBlockReader&& other) noexcept;
    WordBlockReader(const WordBlockReader&) = delete;
    WordBlockReader& operator=(const WordBlockReader&) = delete;
    ~WordBlockReader();

    // Goes back to the start of the file. False (see error()) when it cannot.
    bool rewind();

    // The next run of whole lines (the file's last line may lack its line
    // end), as a view into the buffer that the next call overwrites. Empty
    // at the end of the file and after an error (see error()). Every field
    // of the file lies in one block, since no field runs across a line end.
    std::string_view next();

    // Empty, or the line that says why the file could not be read: as
    // loadWordList says it, a NUL byte in it included.
    const std::string& error() const noexcept { return error_; }

    // The shape of the block next() gave last, when the reader looked at it
    // whole to refuse a NUL byte (a mapped file); null otherwise.
    const PlainShape* lastShape() const noexcept { return hasShape_ ? &shape_ : nullptr; }

  private:
    friend struct WordBlocksOpen openWordBlocks(const std::filesystem::path& path,
                                                std::size_t blockBytes);

    bool fill();
    std::string_view nextMapped();

    std::filesystem::path path_;
    int fd_ = -1;
    std::uintmax_t size_ = 0;  // the size checked when opened; no more is read
    std::uintmax_t read_ = 0;  // bytes read since the start
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t filled_ = 0;     // bytes of the buffer that hold file bytes
    std::size_t handedOut_ = 0;  // bytes at its start that the last block held
    bool atEnd_ = false;
    // A whole file mapped into memory instead (kWholeFile): its one block.
    const char* mapped_ = nullptr;
    std::size_t mappedSize_ = 0;
    bool mappedHandedOut_ = false;
    PlainShape shape_;
    bool hasShape_ = false;
    std::string error_;
};

struct WordBlocksOpen {
    WordBlockReader file;
    // Empty when the file was opened; otherwise the very line loadWordList
    // would give for the same file, path and reason included.
    std::string error;

    bool ok() const noexcept { return error.empty(); }
};

// Opens a word file with the checks of loadWordList (a directory, a special
// file, a file over kMaxWordFileBytes are refused). Never throws.
// `blockBytes` is for tests that want many small blocks, or kWholeFile.
WordBlocksOpen openWordBlocks(const std::filesystem::path& path,
                              std::size_t blockBytes = WordBlockReader::kBlockBytes);

}  // namespace lettrix
