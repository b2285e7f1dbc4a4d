#include "LetterTiles.h"

#include <algorithm>

#include "Quoted.h"

namespace lettrix::query {
namespace {

constexpr std::uint8_t kNotALetter = 26;

// Each byte's letter number: a..z and A..Z give 0..25, every other byte
// kNotALetter. One table read per character of a word.
constexpr std::array<std::uint8_t, 256> kLetterOf = [] {
    std::array<std::uint8_t, 256> table{};
    table.fill(kNotALetter);
    for (unsigned i = 0; i < 26; ++i) {
        table['a' + i] = static_cast<std::uint8_t>(i);
        table['A' + i] = static_cast<std::uint8_t>(i);
    }
    return table;
}();

constexpr std::uint8_t letterOf(char c) noexcept {
    return kLetterOf[static_cast<unsigned char>(c)];
}

// Bit 0..25 for a letter, bit 26 for any other byte.
constexpr std::uint32_t bitOf(char c) noexcept {
    return std::uint32_t{1} << letterOf(c);
}

bool takesBlanks(TileRule rule) noexcept {
    return rule == TileRule::Anagram || rule == TileRule::Rack;
}

std::string refusal(TileRule rule, char c) {
    if (c == '?') return "a blank ? stands for nothing in with or without";
    return quoted(std::string_view(&c, 1)) + " is not a letter a-z" +
           (takesBlanks(rule) ? " or ?" : "");
}

}  // namespace

TilesParse LetterTiles::parse(TileRule rule, std::string_view letters) {
    LetterTiles tiles;
    tiles.rule_ = rule;
    tiles.text_ = std::string(letters);
    for (const char c : letters) {
        if (c == '?' && takesBlanks(rule)) {
            ++tiles.blanks_;
            continue;
        }
        const std::uint8_t letter = letterOf(c);
        if (letter == kNotALetter)
            return {std::nullopt, "letters " + quoted(letters) + ": " + refusal(rule, c)};
        const std::uint32_t bit = std::uint32_t{1} << letter;
        if (tiles.letterMask_ & bit) tiles.repeatedMask_ |= bit;
        tiles.letterMask_ |= bit;
        tiles.mostOfOne_ = std::max(tiles.mostOfOne_, ++tiles.counts_[letter]);
        ++tiles.letters_;
    }
    if (takesBlanks(rule) && letters.empty())
        return {std::nullopt, "no letters given: an anagram or a rack needs at least one tile"};
    const std::size_t min = rule == TileRule::Anagram ? letters.size()
                            : rule == TileRule::Rack  ? 1
                            : rule == TileRule::With  ? tiles.letters_
                                                      : 0;
    tiles.lengths_ = LengthBounds(min, takesBlanks(rule) ? letters.size() : kUnbounded);
    for (std::size_t i = 0; i < 26; ++i)
        tiles.shortCounts_[i] =
            static_cast<std::uint8_t>(std::min<std::uint32_t>(tiles.counts_[i], 255));
    return {tiles, {}};
}

// Whether the letter tiles and the blanks can spell the whole word: each of
// its characters takes a tile of its letter while one is left, else a blank.
// It stops at the first character nothing covers, which for most words of a
// list comes within their first few letters. For an anagram the length
// bounds make the word as long as the tiles, so spelling it uses them all.
bool LetterTiles::tilesCover(std::string_view word) const noexcept {
    auto left = counts_;
    std::size_t blanks = blanks_;
    for (const char c : word) {
        const std::uint8_t letter = letterOf(c);
        if (letter != kNotALetter && left[letter] > 0) {
            --left[letter];
        } else if (blanks-- == 0) {
            return false;
        }
    }
    return true;
}

// As tilesCover(), for a word of at most 255 characters: it counts every
// character into one byte each and sums what the tiles lack with saturating
// byte arithmetic the compiler turns into a few vector instructions. No
// branch depends on the letters, which for an anagram (whose words all have
// one length) leaves none to mispredict.
bool LetterTiles::tilesCoverShort(std::string_view word) const noexcept {
    std::array<std::uint8_t, 32> counts{};
    for (const char c : word)
        ++counts[letterOf(c)];
    // The sum cannot pass the word's length, so it fits in a byte too.
    std::uint8_t uncovered = 0;
    for (std::size_t i = 0; i < counts.size(); ++i)
        uncovered += static_cast<std::uint8_t>(
            counts[i] > shortCounts_[i] ? counts[i] - shortCounts_[i] : 0);
    return uncovered <= blanks_;
}

// Whether the word holds each letter at least as often as the tiles do.
bool LetterTiles::holdsCounts(std::string_view word) const noexcept {
    std::array<std::uint32_t, 27> counts{};
    for (const char c : word)
        ++counts[letterOf(c)];
    for (std::size_t i = 0; i < 26; ++i)
        if (counts[i] < counts_[i]) return false;
    return true;
}

// Whether the word holds each letter once, and each repeated one twice; one
// pass without branches on the letters, since the whole word must be read to
// tell that a letter is missing. Counts of three or more are checked after.
bool LetterTiles::holdsAll(std::string_view word) const noexcept {
    std::uint32_t has = 0;
    std::uint32_t twice = 0;
    for (const char c : word) {
        const std::uint32_t bit = bitOf(c);
        twice |= has & bit;
        has |= bit;
    }
    if ((has & letterMask_) != letterMask_ || (twice & repeatedMask_) != repeatedMask_)
        return false;
    return mostOfOne_ <= 2 || holdsCounts(word);
}

// Stops at the first letter the word must not hold; most words of a list
// meet one of a few common letters early.
bool LetterTiles::holdsNone(std::string_view word) const noexcept {
    for (const char c : word)
        if ((letterMask_ >> letterOf(c)) & 1u) return false;
    return true;
}

bool LetterTiles::matchesInside(std::string_view word) const noexcept {
    switch (rule_) {
        case TileRule::Anagram:
            return lengths_.max() <= 255 ? tilesCoverShort(word) : tilesCover(word);
        case TileRule::Rack:
            // Rack words differ in length, so the counting pass would
            // mispredict its end anyway; stopping early gains more.
            return tilesCover(word);
        case TileRule::With:
            return holdsAll(word);
        case TileRule::Without:
            return holdsNone(word);
    }
    return false;
}

}  // namespace lettrix::query
