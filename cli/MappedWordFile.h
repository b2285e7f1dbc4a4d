#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace lettrix::cli {

// A word file's bytes, mapped read-only into memory for one query: the scan
// reads the words where the system's file cache already holds them, with no
// copy into a buffer of our own.
class MappedWordFile {
  public:
    std::string_view text() const noexcept { return text_; }

  private:
    friend struct MappedWordFileOpen openWordFile(const std::filesystem::path& path);

    struct Unmap {
        std::size_t size;
        void operator()(char* data) const noexcept;
    };

    std::unique_ptr<char, Unmap> mapping_;
    std::unique_ptr<char[]> copy_;  // the bytes read instead, where mapping failed
    std::string_view text_;         // into one of the two; both stay put when moved
};

struct MappedWordFileOpen {
    MappedWordFile file;
    // Empty when the file was opened; otherwise the very line loadWordList
    // would give for the same file, path and reason included.
    std::string error;

    bool ok() const noexcept { return error.empty(); }
};

// Opens a word file with the checks of loadWordList (a directory, a special
// file, a file over kMaxWordFileBytes are refused). Never throws.
MappedWordFileOpen openWordFile(const std::filesystem::path& path);

}  // namespace lettrix::cli
