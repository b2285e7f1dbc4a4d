// The output buffer: whatever mix of short lines, lines that cross a block's
// edge and lines longer than the whole buffer, the bytes come out as
// written, in order, with one line end after each line.
#include <cstddef>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "print/LineWriter.h"

namespace lettrix::print {
namespace {

std::string lineOf(std::size_t length, std::mt19937& random) {
    std::string line(length, 'a');
    for (char& c : line)
        c = static_cast<char>('a' + random() % 26);
    return line;
}

TEST(LineWriter, WritesEveryLineAsGivenAcrossBlocks) {
    // Lengths around each inline copy's widths, around the buffer's slack,
    // and past the whole buffer.
    const std::size_t lengths[] = {0,    1,    3,    4,     7,     8,     15,    16,
                                   17,   31,   32,   33,    63,    64,    200,   4095,
                                   4096, 4097, 9000, 65535, 65536, 69632, 70000, 300000};
    for (const bool pieces : {false, true}) {
        SCOPED_TRACE(pieces ? "append + endLine" : "appendLine");
        std::mt19937 random(7);
        std::ostringstream out;
        std::string expected;
        {
            LineWriter writer(out);
            for (int i = 0; i < 3000; ++i) {
                const std::size_t length =
                    i % 7 == 0 ? lengths[random() % std::size(lengths)] : random() % 24;
                const std::string line = lineOf(length, random);
                if (pieces) {
                    writer.append(line);
                    writer.endLine();
                } else {
                    writer.appendLine(line);
                }
                expected += line + '\n';
            }
            ASSERT_TRUE(writer.finish());
        }
        ASSERT_EQ(out.str().size(), expected.size());
        EXPECT_TRUE(out.str() == expected);
    }
}

TEST(LineWriter, AFailedWriteIsToldAtTheEnd) {
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    LineWriter writer(out);
    writer.appendLine("word");
    EXPECT_FALSE(writer.finish());
}

}  // namespace
}  // namespace lettrix::print
