#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>

namespace lettrix::print {

// Collects output lines and writes them in blocks of about 64 KiB: a list
// of 174,000 words goes out in a few dozen writes, through one buffer that
// stays in the cache, instead of one string the size of the whole output.
// The buffer is plain bytes with its own fill mark: a line of a found word
// is then one copy and a line end, with no test of a string's capacity per
// piece.
class LineWriter {
  public:
    explicit LineWriter(std::ostream& out) : out_(out), buffer_(new char[kCapacity]) {}

    void append(std::string_view text) {
        if (text.size() > kCapacity - used_) return appendLong(text);
        std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += text.size();
    }
    void append(char c) { append(std::string_view(&c, 1)); }
    void endLine() {
        append('\n');
        if (used_ >= kBlock) writeBlock();
    }
    // A line of `text` alone.
    __attribute__((always_inline)) void appendLine(std::string_view text) {
        // The block is written once it reaches kBlock, so below it there
        // is room for any line up to the slack; a longer one goes apart.
        if (text.size() >= kCapacity - kBlock) [[unlikely]] {
            append(text);
            return endLine();
        }
        char* const at = buffer_.get() + used_;
        copyBytes(at, text);
        at[text.size()] = '\n';
        used_ += text.size() + 1;
        if (used_ >= kBlock) writeBlock();
    }

    // Writes what is left; false when some write failed.
    bool finish() {
        writeBlock();
        out_.flush();
        return static_cast<bool>(out_);
    }

  private:
    // A word's bytes copied inline: most words are shorter than 32 bytes,
    // and two loads that may overlap move them without a call. Nothing is
    // read outside the text, which may end where its memory does.
    static void copyBytes(char* to, std::string_view text) noexcept {
        const char* from = text.data();
        const std::size_t n = text.size();
        if (n >= 16 && n <= 32) return copyEnds<16>(to, from, n);
        if (n >= 8 && n < 16) return copyEnds<8>(to, from, n);
        if (n >= 4 && n < 8) return copyEnds<4>(to, from, n);
        if (n > 32) return static_cast<void>(std::memcpy(to, from, n));
        for (std::size_t i = 0; i < n; ++i)
            to[i] = from[i];
    }
    // `n` bytes, n in [Width, 2 * Width]: the first and the last Width.
    template <std::size_t Width>
    static void copyEnds(char* to, const char* from, std::size_t n) noexcept {
        char head[Width];
        char tail[Width];
        std::memcpy(head, from, Width);
        std::memcpy(tail, from + n - Width, Width);
        std::memcpy(to, head, Width);
        std::memcpy(to + n - Width, tail, Width);
    }

    static constexpr std::size_t kBlock = std::size_t{1} << 16;
    static constexpr std::size_t kCapacity = kBlock + 4096;

    // Text that does not fit what is left of the buffer: what the buffer
    // holds goes first, then the text itself when it is longer than the
    // buffer.
    void appendLong(std::string_view text) {
        writeBlock();
        if (text.size() <= kCapacity) {
            std::memcpy(buffer_.get(), text.data(), text.size());
            used_ = text.size();
            return;
        }
        out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    void writeBlock() {
        out_.write(buffer_.get(), static_cast<std::streamsize>(used_));
        used_ = 0;
    }

    std::ostream& out_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

}  // namespace lettrix::print
