#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "wordlist/ShortWord.h"

namespace lettrix {
namespace {

struct MaskCase {
    std::string word;
    std::uint32_t letters;     // bit i: byte i is a letter a-z in either case
    std::uint32_t letterE;     // bit i: byte i is e or E
    std::uint32_t apostrophe;  // bit i: byte i is '
};

TEST(ShortWord, EachAnswerCoversTheWordsOwnBytesOnly) {
    const MaskCase cases[] = {
        {"", 0, 0, 0},
        {"e", 0b1, 0b1, 0},
        {"Eve", 0b111, 0b101, 0},
        {"o'er", 0b1101, 0b0100, 0b0010},
        // Neighbours of the letters in the byte table: @ [ ` { and the case
        // bit set on a non-letter must not read as letters.
        {"@[`{", 0, 0, 0},
        {"\x05\x45\xc5\xe5", 0b0010, 0b0010, 0},
        {"abcdefghijklmnop", 0xffff, 0b10000, 0},
        {"ZZZZZZZZZZZZZZZe", 0xffff, 0x8000, 0},
    };
    for (const MaskCase& c : cases) {
        // The word is followed by bytes that would answer every question.
        const std::string text = c.word + "eE'eE'eE'eE'eE'eE'";
        const ShortWord word(std::string_view(text).substr(0, c.word.size()));
        EXPECT_EQ(word.size(), c.word.size());
        EXPECT_EQ(word.all(), (std::uint32_t{1} << c.word.size()) - 1) << c.word;
        EXPECT_EQ(word.letters(), c.letters) << c.word;
        EXPECT_EQ(word.letter('e'), c.letterE) << c.word;
        EXPECT_EQ(word.bytesEqual('\''), c.apostrophe) << c.word;
        EXPECT_EQ(word.anyLetter(ShortWord::Letters("ae")), c.letterE | word.letter('a')) << c.word;
        EXPECT_EQ(word.anyLetter(ShortWord::Letters("")), 0u) << c.word;
        std::uint32_t below = 0;
        for (std::size_t i = 0; i < c.word.size(); ++i) {
            const auto byte = static_cast<unsigned char>(c.word[i]);
            below |= std::uint32_t{byte < 'A' || byte > 127} << i;
        }
        EXPECT_EQ(word.belowOrNotAscii('A'), below) << c.word;
    }
}

TEST(ShortWord, CountsTheBitsOfAMask) {
    for (std::uint32_t bits : {0u, 1u, 0x8000u, 0xffffu, 0xaaaau, 0x1234u})
        EXPECT_EQ(ShortWord::count(bits), static_cast<unsigned>(__builtin_popcount(bits))) << bits;
}

// A word that ends where readable memory ends, with no byte after it: the
// reading must neither fault nor see past it, at every length.
TEST(ShortWord, AWordAtTheEndOfReadableMemoryIsReadWhole) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* memory =
        mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    char* const first = static_cast<char*>(memory);
    ASSERT_EQ(mprotect(first + page, page, PROT_NONE), 0);
    std::memset(first, 'e', page);
    for (std::size_t length = 1; length <= ShortWord::kMaxBytes; ++length) {
        const ShortWord word(std::string_view(first + page - length, length));
        EXPECT_EQ(word.letter('e'), (std::uint32_t{1} << length) - 1) << length;
    }
    munmap(memory, 2 * page);
}

}  // namespace
}  // namespace lettrix
