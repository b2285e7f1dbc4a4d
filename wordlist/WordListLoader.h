#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "wordlist/TextFile.h"
#include "wordlist/WordList.h"

namespace lettrix {

// Largest word file we agree to read. A real word list of 174,000 words is
// about 2 MB; the limit leaves room for long fields and for lists far over
// capacity whose surplus is still counted, while refusing to pull an
// accidental multi-gigabyte file into memory.
inline constexpr std::uintmax_t kMaxWordFileBytes = 256u * 1024u * 1024u;

struct WordListLoad {
    WordList words;
    // Words that stood after the first WordList::kCapacity ones; they are
    // counted so the user can be told, never stored.
    std::int64_t ignoredWords = 0;
    // Empty when the file was read; otherwise names the path and the reason.
    std::string error;

    bool ok() const noexcept { return error.empty(); }
};

// Splits a word file's bytes into words with forEachWord. The words are
// compacted inside the buffer itself, so loading needs no second copy.
WordListLoad parseWordList(std::string content);

// The message of a word file that cannot be read: the path and the reason.
std::string describeWordFileError(const std::filesystem::path& path, const std::string& reason);

// The refusals made before a word file is opened: one that does not exist,
// a directory, anything but a regular file, one over kMaxWordFileBytes.
// Empty when the file may be read; `size` then holds its size.
std::string checkWordFile(const std::filesystem::path& path, std::uintmax_t& size);

// Reads the word file at `path`. Never throws: a missing, unreadable,
// oversized or binary file (one with a NUL byte) or a directory comes back
// as an error message.
WordListLoad loadWordList(const std::filesystem::path& path);

}  // namespace lettrix
