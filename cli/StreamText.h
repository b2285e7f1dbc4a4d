#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace lettrix::cli {

struct StreamTextRead {
    std::string text;
    std::string error;  // empty when the stream was read to its end

    bool ok() const noexcept { return error.empty(); }
};

// The whole of a stream such as standard input, which can be neither
// measured nor read twice. Past `maxBytes` it stops with an error, so that
// a wrong source (a disk image, an endless stream) cannot fill the memory
// before it is refused. The error is the reason alone, for the caller to
// say what was being read.
StreamTextRead readStreamText(std::istream& in, std::size_t maxBytes);

}  // namespace lettrix::cli
