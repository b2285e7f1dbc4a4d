// A word file mapped whole and cut short by another program while it is
// read: the read past its new end ends the process with one line and the
// status of an error, not a bus error with no word of why.
#include <sys/types.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/support/TestFiles.h"
#include "wordlist/WordBlockReader.h"

namespace lettrix {
namespace {

// Reads every byte of the mapped file after cutting it to nothing.
void readAfterTheFileIsCut(const std::filesystem::path& file) {
    WordBlocksOpen open = openWordBlocks(file, WordBlockReader::kWholeFile);
    if (!open.ok()) std::_Exit(5);
    if (::truncate(file.c_str(), 0) != 0) std::_Exit(6);
    unsigned sum = 0;
    for (const char c : open.file.next())
        sum += static_cast<unsigned char>(c);
    std::_Exit(sum == 0 ? 7 : 8);  // never reached: the bytes are gone
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST(MappedReadGuard, AFileCutWhileMappedEndsWithOneLineAndStatus2) {
    // The address sanitizer takes the bus error for its own report.
    if (kSanitized) GTEST_SKIP() << "the sanitizer handles SIGBUS itself";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const lettrix::testing::TempDir dir;
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "word" + std::to_string(i) + "\n";  // many pages
    const auto file = dir.write("words.txt", text);
    EXPECT_EXIT(readAfterTheFileIsCut(file), ::testing::ExitedWithCode(2),
                "the word list was cut short while it was read");
}

}  // namespace
}  // namespace lettrix
