#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lettrix::query {

// A set of bytes, one bit each: what one position of a pattern accepts.
// Testing a byte is one shift and one mask, whatever the set holds.
class ByteClass {
  public:
    constexpr bool contains(unsigned char byte) const noexcept {
        return (bits_[byte >> 6] >> (byte & 63)) & 1u;
    }
    constexpr void add(unsigned char byte) noexcept {
        bits_[byte >> 6] |= std::uint64_t{1} << (byte & 63);
    }
    // Adds a byte and, for a letter, its other case too: the words are
    // lower-case, but a pattern's letter stands for itself in either case.
    void addEitherCase(unsigned char byte) noexcept;
    void invert() noexcept;
    // How many of the lower-case letters a-z the set holds.
    int letterCount() const noexcept;

    bool operator==(const ByteClass&) const = default;

    static ByteClass any() noexcept;
    static ByteClass ofLetters(std::string_view letters) noexcept;  // either case

  private:
    std::array<std::uint64_t, 4> bits_{};
};

// The vowels a e i o u, and the letters a-z that are not vowels.
inline constexpr std::string_view kVowels = "aeiou";
inline constexpr std::string_view kConsonants = "bcdfghjklmnpqrstvwxyz";

}  // namespace lettrix::query
