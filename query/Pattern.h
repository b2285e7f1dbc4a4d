#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ByteClass.h"
#include "LengthBounds.h"

namespace lettrix::query {

struct PatternCompile;

// One-line pattern matching the whole word: a letter matches itself in either
// case; ? or . any one character; * any run, also none; [abc] one of the set,
// [^abc] or [!abc] one not in it, ranges [a-e]; @ a vowel (aeiou); # a letter
// a-z that is not a vowel. Any other character matches itself. Inside [...]
// every character stands for itself, apart from a leading ^ or ! and the -
// of a range; a letter there stands for both its cases, and a range's ends
// are read as lower case (so [A-E] is [a-e]).
//
// Compiled once into a sequence of byte classes split by the stars, so that
// matching a word needs no backtracking and allocates nothing: the length
// bounds first, then the fixed head and tail, then the runs between the
// stars, each found at its leftmost place by one pass over the bytes between.
class Pattern {
  public:
    static constexpr std::size_t kUnbounded = LengthBounds::kUnbounded;

    static PatternCompile compile(std::string_view text);

    // Inline, because a scan asks this of every word of the list and most
    // words fail on their length alone.
    bool matches(std::string_view word) const noexcept {
        if (!lengths_.contains(word.size())) return false;
        return matchesInside(word);
    }

    // The lengths a matching word can have: both equal without a star;
    // maxLength() is kUnbounded with one.
    std::size_t minLength() const noexcept { return lengths_.min(); }
    std::size_t maxLength() const noexcept { return lengths_.max(); }

  private:
    // For each byte, bit i is set when position i of a segment accepts it.
    using SegmentTable = std::array<std::uint64_t, 256>;
    static constexpr std::uint32_t kNoTable = std::numeric_limits<std::uint32_t>::max();

    // A run of positions between two stars: classes_[begin, begin + length),
    // and the index of its table in tables_ (kNoTable for a run too long
    // for one 64-bit word, or past the number of tables a pattern keeps,
    // searched position by position instead).
    struct Segment {
        std::uint32_t begin;
        std::uint32_t length;
        std::uint32_t table;
    };

    Pattern() = default;
    bool matchesInside(std::string_view word) const noexcept;
    bool fits(const unsigned char* bytes, std::size_t first, std::size_t count) const noexcept;
    std::size_t findSegment(const Segment& segment, const unsigned char* bytes, std::size_t from,
                            std::size_t to) const noexcept;
    bool middleFits(const unsigned char* bytes, std::size_t from, std::size_t to) const noexcept;

    // Every position that is not a star, in pattern order. The head (before
    // the first star) opens it and the tail (after the last star) closes it;
    // the middle segments lie between.
    std::vector<ByteClass> classes_;
    std::vector<Segment> middle_;
    std::vector<SegmentTable> tables_;
    std::size_t headLength_ = 0;
    bool narrowHead_ = false;  // some head position takes at most 3 letters of 26
    std::size_t tailLength_ = 0;
    LengthBounds lengths_;
    bool hasStar_ = false;

    friend class PatternBuilder;
};

struct PatternCompile {
    std::optional<Pattern> pattern;
    // Empty on success; otherwise one line naming the pattern and the fault.
    std::string error;

    bool ok() const noexcept { return pattern.has_value(); }
};

}  // namespace lettrix::query
