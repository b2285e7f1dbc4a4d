#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace lettrix::print {

// Collects output lines and writes them in blocks of about 64 KiB: a list
// of 174,000 words goes out in a few dozen writes, through one buffer that
// stays in the cache, instead of one string the size of the whole output.
class LineWriter {
  public:
    explicit LineWriter(std::ostream& out) : out_(out) { buffer_.reserve(kBlock + 1024); }

    void append(std::string_view text) { buffer_ += text; }
    void append(char c) { buffer_ += c; }
    // A line of `text` alone.
    void appendLine(std::string_view text) {
        buffer_ += text;
        endLine();
    }
    void endLine() {
        buffer_ += '\n';
        if (buffer_.size() >= kBlock) writeBlock();
    }

    // Writes what is left; false when some write failed.
    bool finish() {
        writeBlock();
        out_.flush();
        return static_cast<bool>(out_);
    }

  private:
    static constexpr std::size_t kBlock = std::size_t{1} << 16;

    void writeBlock() {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }

    std::ostream& out_;
    std::string buffer_;
};

}  // namespace lettrix::print
