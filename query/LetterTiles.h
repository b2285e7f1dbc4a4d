#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "LengthBounds.h"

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
// An anagram or a rack needs at least one tile; with or without no letters
// at all holds every word.
//
// Matching costs little per word and allocates nothing: the length bounds
// first, inline; then one pass over the word. A rack and without stop at the
// first character that rules the word out; an anagram's words all have one
// length, so it counts every character without a branch on the letters; with
// reads the whole word, as a missing letter is only known at its end.
class LetterTiles {
  public:
    static constexpr std::size_t kUnbounded = LengthBounds::kUnbounded;

    static TilesParse parse(TileRule rule, std::string_view letters);

    bool matches(std::string_view word) const noexcept {
        if (!lengths_.contains(word.size())) return false;
        return matchesInside(word);
    }

    TileRule rule() const noexcept { return rule_; }
    // The tiles as they were given.
    const std::string& letters() const noexcept { return text_; }
    // The lengths a matching word can have; maxLength() is kUnbounded for
    // with and without.
    std::size_t minLength() const noexcept { return lengths_.min(); }
    std::size_t maxLength() const noexcept { return lengths_.max(); }

  private:
    LetterTiles() = default;
    bool matchesInside(std::string_view word) const noexcept;
    bool tilesCover(std::string_view word) const noexcept;
    bool tilesCoverShort(std::string_view word) const noexcept;
    bool holdsCounts(std::string_view word) const noexcept;
    bool holdsAll(std::string_view word) const noexcept;
    bool holdsNone(std::string_view word) const noexcept;

    TileRule rule_ = TileRule::Anagram;
    std::array<std::uint32_t, 26> counts_{};
    // The same counts as bytes, for words short enough that no count of
    // theirs passes 255; the entries past z stay 0, so that a character that
    // is not a letter always counts as uncovered.
    std::array<std::uint8_t, 32> shortCounts_{};
    std::uint32_t letterMask_ = 0;    // bit i: letter 'a' + i is among the tiles
    std::uint32_t repeatedMask_ = 0;  // bit i: it is there twice or more
    std::uint32_t mostOfOne_ = 0;     // the largest count of one letter
    std::size_t letters_ = 0;         // letter tiles, blanks excluded
    std::size_t blanks_ = 0;
    LengthBounds lengths_;
    std::string text_;
};

struct TilesParse {
    std::optional<LetterTiles> tiles;
    // Empty on success; otherwise one line naming the letters and the fault.
    std::string error;

    bool ok() const noexcept { return tiles.has_value(); }
};

}  // namespace lettrix::query
