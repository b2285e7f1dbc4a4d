#include "text/Utf8.h"

#include <gtest/gtest.h>

namespace lettrix::text {
namespace {

TEST(Utf8, TellsValidFromMalformed) {
    struct Row {
        std::string_view bytes;
        bool valid;
    };
    const Row rows[] = {
        {"", true},
        {"plain", true},
        {"\xC3\xA9", true},           // é
        {"\xE1\xBA\x9E", true},       // ẞ
        {"\xF0\x9F\x98\x80", true},   // four bytes
        {"\xE9", false},              // Latin-1 é
        {"\x80", false},              // a stray continuation byte
        {"\xC3", false},              // cut short
        {"\xC1\xBF", false},          // overlong
        {"\xE0\x80\xAF", false},      // overlong
        {"\xED\xBF\xBF", false},      // a surrogate
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\xFF", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(isUtf8(row.bytes), row.valid) << testing::PrintToString(row.bytes);
}

TEST(Utf8, AMalformedSequenceMovesOnByOneByte) {
    const std::string_view bytes = "\xC3z";
    std::size_t position = 0;
    EXPECT_EQ(nextCodePoint(bytes, position), kMalformed);
    EXPECT_EQ(position, 1u);
    EXPECT_EQ(nextCodePoint(bytes, position), U'z');
    EXPECT_EQ(position, 2u);
}

}  // namespace
}  // namespace lettrix::text
