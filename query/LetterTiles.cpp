#include "LetterTiles.h"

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

bool takesBlanks(TileRule rule) noexcept {
    return rule == TileRule::Anagram || rule == TileRule::Rack;
}

}  // namespace

TilesParse LetterTiles::parse(TileRule rule, std::string_view letters) {
    LetterTiles tiles;
    tiles.rule_ = rule;
    for (const char c : letters) {
        if (c == '?' && takesBlanks(rule)) {
            ++tiles.blanks_;
            continue;
        }
        const std::uint8_t letter = letterOf(c);
        if (letter == kNotALetter) {
            const std::string what = c == '?' ? "a blank ? stands for nothing in with or without"
                                              : quoted(std::string_view(&c, 1)) +
                                                    " is not a letter a-z" +
                                                    (takesBlanks(rule) ? " or ?" : "");
            return {std::nullopt, "letters " + quoted(letters) + ": " + what};
        }
        ++tiles.counts_[letter];
        tiles.letterMask_ |= std::uint32_t{1} << letter;
        ++tiles.letters_;
    }
    if (takesBlanks(rule) && letters.empty())
        return {std::nullopt, "no letters given: an anagram or a rack needs at least one tile"};
    return {tiles, {}};
}

std::size_t LetterTiles::minLength() const noexcept {
    switch (rule_) {
        case TileRule::Anagram:
            return letters_ + blanks_;
        case TileRule::Rack:
            return 1;
        case TileRule::With:
            return letters_;
        case TileRule::Without:
            break;
    }
    return 0;
}

std::size_t LetterTiles::maxLength() const noexcept {
    return takesBlanks(rule_) ? letters_ + blanks_ : kUnbounded;
}

std::size_t LetterTiles::uncovered(std::string_view word) const noexcept {
    Counts left = counts_;
    std::size_t spare = 0;
    for (const char c : word) {
        const std::uint8_t letter = letterOf(c);
        if (letter != kNotALetter && left[letter] > 0) {
            --left[letter];
        } else if (++spare > blanks_) {
            break;
        }
    }
    return spare;
}

bool LetterTiles::holdsAll(std::string_view word) const noexcept {
    if (letters_ == 0) return true;
    Counts left = counts_;
    std::size_t needed = letters_;
    for (const char c : word) {
        const std::uint8_t letter = letterOf(c);
        if (letter != kNotALetter && left[letter] > 0) {
            --left[letter];
            if (--needed == 0) return true;
        }
    }
    return false;
}

bool LetterTiles::holdsNone(std::string_view word) const noexcept {
    for (const char c : word) {
        const std::uint8_t letter = letterOf(c);
        if (letter != kNotALetter && (letterMask_ >> letter) & 1u) return false;
    }
    return true;
}

bool LetterTiles::matches(std::string_view word) const noexcept {
    const std::size_t n = word.size();
    if (n < minLength() || n > maxLength()) return false;
    switch (rule_) {
        case TileRule::Anagram:
        case TileRule::Rack:
            // An anagram's word is as long as the tiles, so when no more
            // characters go uncovered than there are blanks, every letter
            // tile was used.
            return uncovered(word) <= blanks_;
        case TileRule::With:
            return holdsAll(word);
        case TileRule::Without:
            return holdsNone(word);
    }
    return false;
}

}  // namespace lettrix::query
