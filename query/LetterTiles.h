#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lettrix::query {

// What a set of letter tiles asks of a word.
enum class TileRule {
    Anagram,  // exactly these tiles, rearranged
    Rack,     // one or more of these tiles, each used at most once
    With,     // every letter, a repeated one at least as often as repeated
    Without,  // none of the letters
};

struct TilesParse;

// Letter tiles given as text: letters a-z (capitals read as lower case) and,
// for an anagram or a rack, '?' for a blank tile that stands for any one
// character. A blank makes no sense for with and without ("holds any
// character" is true of every word, "holds no character" of none), so there
// it is refused rather than quietly ignored. The word's letters count in
// either case; a character of the word that is not a letter a-z can only be
// covered by a blank.
//
// Matching reads the word once, counts against a copy of the tiles on the
// stack and gives up as soon as the word uses a letter it cannot have, so
// most words are rejected after their length or their first few letters.
class LetterTiles {
  public:
    static TilesParse parse(TileRule rule, std::string_view letters);

    bool matches(std::string_view word) const noexcept;

    TileRule rule() const noexcept { return rule_; }
    // The lengths a matching word can have; maxLength() is kUnbounded for
    // with and without.
    static constexpr std::size_t kUnbounded = static_cast<std::size_t>(-1);
    std::size_t minLength() const noexcept;
    std::size_t maxLength() const noexcept;

  private:
    using Counts = std::array<std::uint32_t, 26>;

    LetterTiles() = default;
    // The number of the word's characters that no letter tile covers, taking
    // each tile at most once; it stops counting once past blanks_.
    std::size_t uncovered(std::string_view word) const noexcept;
    bool holdsAll(std::string_view word) const noexcept;
    bool holdsNone(std::string_view word) const noexcept;

    TileRule rule_ = TileRule::Anagram;
    Counts counts_{};
    std::uint32_t letterMask_ = 0;  // bit i: letter 'a' + i is among the tiles
    std::size_t letters_ = 0;       // letter tiles, blanks excluded
    std::size_t blanks_ = 0;
};

struct TilesParse {
    std::optional<LetterTiles> tiles;
    // Empty on success; otherwise one line naming the letters and the fault.
    std::string error;

    bool ok() const noexcept { return tiles.has_value(); }
};

}  // namespace lettrix::query
