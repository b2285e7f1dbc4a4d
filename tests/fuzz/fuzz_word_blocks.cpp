// Arbitrary bytes as a word file, read block by block with a block size the
// input chooses, against the same bytes parsed whole: every word, in order,
// must be the same. Small blocks end inside every kind of line, and a last
// field without a line end can fill its block exactly, where a read one
// byte too far would show under AddressSanitizer.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "wordlist/WordBlockReader.h"
#include "wordlist/WordFields.h"
#include "wordlist/WordListLoader.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// One file for the whole run, rewritten for each input.
const std::filesystem::path& scratchFile() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("fuzz_word_blocks." + std::to_string(::getpid()) + ".txt");
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first two bytes choose the block: 1 to 65,536 bytes.
    const std::size_t blockBytes = (std::size_t{data[0]} << 8 | data[1]) + 1;
    const std::string content(reinterpret_cast<const char*>(data) + 2, size - 2);
    {
        std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        check(static_cast<bool>(out));
    }
    const lettrix::WordListLoad load = lettrix::parseWordList(content);
    std::vector<std::string> words;
    lettrix::WordBlocksOpen open = lettrix::openWordBlocks(scratchFile(), blockBytes);
    // A file with a NUL byte, which loading a file refuses, must be refused
    // block by block too, at opening or part way; and only such a file.
    const bool binary = content.find('\0') != std::string::npos;
    if (!open.ok()) {
        check(binary);
        return 0;
    }
    for (std::string_view block = open.file.next(); !block.empty(); block = open.file.next())
        lettrix::forEachWord(block, [&](std::string_view word) { words.emplace_back(word); });
    check(open.file.error().empty() == !binary);
    if (binary) return 0;
    check(words.size() == static_cast<std::size_t>(load.words.count()));
    for (std::size_t i = 0; i < words.size(); ++i)
        check(words[i] == load.words[static_cast<int>(i) + 1]);
    return 0;
}
