#pragma once

#include <cstddef>
#include <limits>

namespace lettrix::query {

// The lengths a matching word can have, tested with one unsigned comparison:
// a length below `min` wraps round to a huge difference. A scan asks this of
// every word, and two comparisons mean two branches whose outcome looks
// random across a list (shorter? longer?) where one will do.
class LengthBounds {
  public:
    static constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();

    // Every length.
    constexpr LengthBounds() = default;
    // min..max; no length at all when max < min.
    constexpr LengthBounds(std::size_t min, std::size_t max) noexcept
        : min_(max < min ? kUnbounded : min), span_(max < min ? 0 : max - min) {}

    constexpr bool contains(std::size_t length) const noexcept { return length - min_ <= span_; }

    constexpr std::size_t min() const noexcept { return min_; }
    constexpr std::size_t max() const noexcept { return min_ + span_; }

    // The lengths both allow.
    constexpr LengthBounds within(const LengthBounds& other) const noexcept {
        const std::size_t low = min_ > other.min_ ? min_ : other.min_;
        const std::size_t high = max() < other.max() ? max() : other.max();
        return {low, high};
    }

  private:
    // Empty bounds keep min_ at kUnbounded and span_ at 0: only a length of
    // kUnbounded would pass, and no word is that long.
    std::size_t min_ = 0;
    std::size_t span_ = kUnbounded;
};

}  // namespace lettrix::query
