#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "query/LengthBounds.h"
#include "search/WordPrefilter.h"
#include "text/Language.h"
#include "wordlist/ShortWord.h"

namespace lettrix::query {

// What a set of letter tiles asks of a word.
enum class TileRule {
    Anagram,  // exactly these tiles, rearranged
    Rack,     // one or more of these tiles, each used at most once
    With,     // every letter, a repeated one at least as often as repeated
    Without,  // none of the letters
    Only,     // no letter but these, each any number of times
    Most,     // no letter more often than given; letters not given are free
};

struct TilesParse;

// The letters tiles are made of: a-z, and in a language whose alphabet has
// it (Spanish) also ñ, a letter of its own, as the folded letters write it
// (text::kEnye).
enum class TileAlphabet { AtoZ, WithEnye };

// The most letters an alphabet of tiles has: a-z and ñ.
inline constexpr std::size_t kTileLetters = 27;

// The option that gives a rule its tiles, as the command line names it and
// explanations quote it: "--anagram", "--without".
std::string_view tileOptionName(TileRule rule) noexcept;

// Letter tiles given as text: letters a-z (capitals read as lower case), ñ
// when the alphabet has it, and,
// for an anagram or a rack, '?' for a blank tile that stands for any one
// letter. A blank makes no sense for the other rules ("holds any letter" is
// true of nearly every word), so there it is refused rather than quietly
// ignored.
//
// Tiles count only the letters a-z of a word, in either case. An apostrophe,
// a hyphen or a blank inside it is skipped, as no tile is played for it:
// "don't" is an anagram of "dont", and a blank tile never stands for the
// apostrophe. A word holding any other character (a digit, an accented
// letter) can be spelled by no tiles, so it never matches.
//
// An anagram or a rack needs at least one tile; the other rules with no
// letters at all hold every word spelled in letters a-z.
//
// Matching costs little per word and allocates nothing: the length bounds
// first, inline (a word longer than the tiles is read further only when it
// holds a skipped character, which is told of a short word without a loop
// over its bytes); then one pass over the word. A rack and without stop at
// the first character that rules the word out; an anagram's words all have
// one length, so it counts every character without a branch on the letters.
// With, only and most must read the whole word: a word of at most sixteen
// bytes, as most are, has each tile letter counted in all its bytes at once
// (ShortWord), with no loop over them whose end a processor would mispredict.
class LetterTiles {
  public:
    static constexpr std::size_t kUnbounded = LengthBounds::kUnbounded;

    static TilesParse parse(TileRule rule, std::string_view letters,
                            TileAlphabet alphabet = TileAlphabet::AtoZ);
    // The tiles of a text as typed in `language`: folded as its grids write
    // letters, with ñ a tile of its own where the language has that letter.
    static TilesParse parseTyped(TileRule rule, std::string_view typed,
                                 const text::Language& language);

    bool matches(std::string_view word) const noexcept {
        if (lengths_.contains(word.size())) return matchesInside(word);
        if (word.size() < lengths_.min()) return false;
        // Longer than the tiles: only skipped characters can make up the
        // difference, and most words hold none.
        if (word.size() <= ShortWord::kMaxBytes && !mayHoldSkipped(ShortWord(word))) return false;
        return matchesLonger(word);
    }

    TileRule rule() const noexcept { return rule_; }
    // The tiles as they were given.
    const std::string& letters() const noexcept { return text_; }
    // The lengths in bytes a matching word can have. maxLength() is always
    // kUnbounded: skipped characters can make a word longer than its letters.
    std::size_t minLength() const noexcept { return lengths_.min(); }
    std::size_t maxLength() const noexcept { return kUnbounded; }

    // The letter tiles (blanks excluded) and the blanks, for the rules that
    // take them.
    // Entry 26 is ñ, 0 unless the alphabet has it.
    const std::array<std::uint32_t, kTileLetters>& letterCounts() const noexcept { return counts_; }
    std::size_t blanks() const noexcept { return blanks_; }
    TileAlphabet alphabet() const noexcept { return alphabet_; }

    // What every matching word's per-word data passes (WordPrefilter). In
    // the alphabet with ñ it passes every word, as the data records ñ as
    // no letter.
    WordPrefilter prefilter() const;

    // The letters of this alphabet a word holds, counted as tileLetters()
    // counts them, ñ in entry 26.
    std::optional<std::array<std::uint8_t, kTileLetters>> countsIn(
        std::string_view word) const noexcept;

  private:
    LetterTiles() = default;
    // The bytes of a short word that take no tile: an apostrophe, a hyphen,
    // a blank.
    static std::uint32_t skippedIn(const ShortWord& word) noexcept {
        return word.bytesEqual('\'') | word.bytesEqual('-') | word.bytesEqual(' ');
    }
    // Whether a short word may hold one: a skipped character lies below
    // 'A', and one comparison rules out every word of letters alone.
    static bool mayHoldSkipped(const ShortWord& word) noexcept {
        return word.belowOrNotAscii('A') != 0;
    }
    std::uint8_t classOf(char c) const noexcept {
        return (*classes_)[static_cast<unsigned char>(c)];
    }
    std::uint32_t bitOf(char c) const noexcept { return std::uint32_t{1} << classOf(c); }
    bool matchesCounting(std::string_view word) const noexcept;
    bool matchesShort(const ShortWord& word) const noexcept;
    template <typename Agrees>
    bool countsAgree(const ShortWord& word, Agrees agrees) const noexcept;
    bool matchesInside(std::string_view word) const noexcept;
    bool matchesLonger(std::string_view word) const noexcept;
    bool holdsOnly(std::string_view word) const noexcept;
    bool holdsAtMost(std::string_view word) const noexcept;
    bool tilesCover(std::string_view word) const noexcept;
    bool tilesCoverShort(std::string_view word) const noexcept;
    bool holdsCounts(std::string_view word) const noexcept;
    bool holdsAll(std::string_view word) const noexcept;
    bool holdsNone(std::string_view word) const noexcept;

    TileRule rule_ = TileRule::Anagram;
    TileAlphabet alphabet_ = TileAlphabet::AtoZ;
    // What each byte is to these tiles: a letter 0..26, or a character
    // skipped or foreign (LetterTiles.cpp).
    const std::array<std::uint8_t, 256>* classes_ = nullptr;
    std::array<std::uint32_t, kTileLetters> counts_{};
    // The same counts as bytes, for words short enough that no count of
    // theirs passes 255; the entries past ñ stay 0.
    std::array<std::uint8_t, 32> shortCounts_{};
    // The letters among the tiles, each once, with how often it is there.
    std::array<char, kTileLetters> distinct_{};
    std::array<std::uint8_t, kTileLetters> distinctCounts_{};
    std::size_t distinctLetters_ = 0;
    ShortWord::Letters tileLetters_;  // the same, ready to ask of a short word
    std::uint32_t letterMask_ = 0;    // bit i: letter 'a' + i (26: ñ) is among the tiles
    std::uint32_t repeatedMask_ = 0;  // bit i: it is there twice or more
    std::uint32_t mostOfOne_ = 0;     // the largest count of one letter
    std::size_t letters_ = 0;         // letter tiles, blanks excluded
    std::size_t blanks_ = 0;
    // The number of letters a matching word holds; for an anagram or a rack
    // also its length in bytes unless it holds a skipped character.
    LengthBounds lengths_;
    std::string text_;
};

// The letters a-z a tile rule counts in a word, by letter (capitals read as
// lower case), skipping apostrophes, hyphens and blanks; nothing when the
// word holds a character no tile spells. A count stops at 255.
std::optional<std::array<std::uint8_t, 26>> tileLetters(std::string_view word) noexcept;

struct TilesParse {
    std::optional<LetterTiles> tiles;
    // Empty on success; otherwise one line naming the letters and the fault.
    std::string error;

    bool ok() const noexcept { return tiles.has_value(); }
};

}  // namespace lettrix::query
