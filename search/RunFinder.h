#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lettrix {

// Finds a run of lower-case letters in a list's text, each letter in either
// case, many bytes at a time: the first and the last letter of the run are
// compared across a whole register (32 bytes with AVX2, 16 with SSE2, the
// one chosen when the program starts), and only the places where both agree
// are compared in full. A scan looks for a pattern's required run this way
// and tests only the words that hold it, where testing every word would
// read every byte.
class RunFinder {
  public:
    // The vector paths, for tests that hold them to the scalar one.
    enum class Path { Scalar, Sse2, Avx2 };

    // `run`: two letters a-z or more; a ? between them stands for any byte
    // but a line end (a grid's relative locks hold such gaps).
    explicit RunFinder(std::string_view run, Path path = bestPath());

    // Where the run first begins at or after `from` in `text`, or npos.
    std::size_t find(std::string_view text, std::size_t from) const noexcept;

    std::size_t size() const noexcept { return run_.size(); }

    // The widest path this processor runs.
    static Path bestPath() noexcept;

  private:
    std::string run_;
    Path path_;
};

}  // namespace lettrix
