// Word files that are not ordinary files, or far too big: each must come
// back at once as an error naming the file and the reason, never hang on a
// read that does not end and never pull the bytes into memory.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/TestFiles.h"
#include "wordlist/WordListLoader.h"

namespace lettrix {
namespace {

struct BadFile {
    const char* name;
    // Makes the file at the path; false when the system cannot.
    bool (*make)(const std::filesystem::path& path);
    const char* reason;
};

bool makePipe(const std::filesystem::path& path) {
    // Opening a pipe without a writer blocks forever.
    return ::mkfifo(path.c_str(), 0600) == 0;
}
bool linkToEndlessDevice(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_symlink("/dev/zero", path, ec);
    return !ec;
}
bool makeDanglingLink(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_symlink(path.parent_path() / "gone.txt", path, ec);
    return !ec;
}
bool makeSparseOversizedFile(const std::filesystem::path& path) {
    std::ofstream(path).put('a');
    std::error_code ec;
    std::filesystem::resize_file(path, kMaxWordFileBytes + 1, ec);
    return !ec;
}

// A text file that holds a NUL byte, late enough that a reader which
// looks only at the start would miss it.
bool makeFileWithNul(const std::filesystem::path& path) {
    std::string content;
    for (int i = 0; i < 20000; ++i)
        content += "word\r\n";
    content += std::string("bi\0nary\r\n", 9);
    return static_cast<bool>(std::ofstream(path, std::ios::binary) << content);
}

// Test listings and failures name the case instead of dumping its bytes.
void PrintTo(const BadFile& file, std::ostream* out) {
    *out << file.name;
}

class LoadBadWordFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(LoadBadWordFile, IsRefusedAtOnceWithTheReason) {
    testing::TempDir dir;
    const auto path = dir.path() / "wordm.txt";
    if (!GetParam().make(path)) GTEST_SKIP() << "cannot make " << GetParam().name << " here";
    const WordListLoad load = loadWordList(path);
    EXPECT_FALSE(load.ok());
    EXPECT_NE(load.error.find(path.string()), std::string::npos) << load.error;
    EXPECT_NE(load.error.find(GetParam().reason), std::string::npos) << load.error;
    EXPECT_EQ(load.words.count(), 0);
    EXPECT_EQ(load.ignoredWords, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LoadBadWordFile,
    ::testing::Values(BadFile{"named pipe", makePipe, "not a regular file"},
                      BadFile{"link to dev zero", linkToEndlessDevice, "not a regular file"},
                      BadFile{"dangling link", makeDanglingLink, "No such file"},
                      BadFile{"sparse oversized file", makeSparseOversizedFile, "too large"},
                      BadFile{"NUL bytes", makeFileWithNul, "NUL bytes"}),
    [](const auto& test) {
        std::string name = test.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

}  // namespace
}  // namespace lettrix
