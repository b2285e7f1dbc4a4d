#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ByteClass.h"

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
// matching a word reads each of its bytes a few times at most, needs no
// backtracking and allocates nothing.
class Pattern {
  public:
    static constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();

    static PatternCompile compile(std::string_view text);

    bool matches(std::string_view word) const noexcept;

    // The lengths a matching word can have: both equal without a star;
    // maxLength() is kUnbounded with one.
    std::size_t minLength() const noexcept { return classes_.size(); }
    std::size_t maxLength() const noexcept { return hasStar_ ? kUnbounded : classes_.size(); }

  private:
    // A run of positions between two stars: classes_[begin, begin + length).
    struct Segment {
        std::uint32_t begin;
        std::uint32_t length;
    };

    Pattern() = default;
    bool fits(const unsigned char* bytes, std::size_t first, std::size_t count) const noexcept;
    bool middleFits(const unsigned char* bytes, std::size_t from, std::size_t to) const noexcept;

    // Every position that is not a star, in pattern order. The head (before
    // the first star) opens it and the tail (after the last star) closes it;
    // the middle segments lie between.
    std::vector<ByteClass> classes_;
    std::vector<Segment> middle_;
    std::size_t headLength_ = 0;
    std::size_t tailLength_ = 0;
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
