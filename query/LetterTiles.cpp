#include "query/LetterTiles.h"

#include <algorithm>
#include <cctype>

#include "query/Quoted.h"
#include "text/Fold.h"
#include "text/Letter.h"

namespace lettrix::query {

std::string_view tileOptionName(TileRule rule) noexcept {
    switch (rule) {
        case TileRule::Anagram:
            return "--anagram";
        case TileRule::Rack:
            return "--rack";
        case TileRule::With:
            return "--with";
        case TileRule::Without:
            return "--without";
        case TileRule::Only:
            return "--only";
        case TileRule::Most:
            return "--most";
    }
    return {};
}
namespace {

// What a tile rule makes of each byte of a word: a letter 0..25 (either
// case), ñ (26) where the alphabet has it, a character no tile is played
// for, or one no tile can spell.
constexpr std::uint8_t kEnyeClass = 26;
constexpr std::uint8_t kSkipped = 27;  // an apostrophe, a hyphen, a blank
constexpr std::uint8_t kForeign = 28;  // a digit, an accented letter, ...
constexpr std::uint32_t kSkippedBit = std::uint32_t{1} << kSkipped;
constexpr std::uint32_t kForeignBit = std::uint32_t{1} << kForeign;

using ClassTable = std::array<std::uint8_t, 256>;

// One table read per character of a word.
constexpr ClassTable classTable(TileAlphabet alphabet) {
    ClassTable table{};
    table.fill(kForeign);
    for (int i = 0; i < text::kAlphabetSize; ++i) {
        table[static_cast<unsigned char>(text::letterAt(i))] = static_cast<std::uint8_t>(i);
        table[static_cast<unsigned char>(text::upperCased(text::letterAt(i)))] =
            static_cast<std::uint8_t>(i);
    }
    if (alphabet == TileAlphabet::WithEnye)
        table[static_cast<unsigned char>(text::kEnye)] = kEnyeClass;
    table['\''] = kSkipped;
    table['-'] = kSkipped;
    table[' '] = kSkipped;
    return table;
}

constexpr ClassTable kAtoZ = classTable(TileAlphabet::AtoZ);
constexpr ClassTable kWithEnye = classTable(TileAlphabet::WithEnye);

const ClassTable& classesOf(TileAlphabet alphabet) noexcept {
    return alphabet == TileAlphabet::WithEnye ? kWithEnye : kAtoZ;
}

char tileLetterAt(std::size_t index) noexcept {
    return index == kEnyeClass ? text::kEnye : text::letterAt(static_cast<int>(index));
}

bool takesBlanks(TileRule rule) noexcept {
    return rule == TileRule::Anagram || rule == TileRule::Rack;
}

std::string refusal(TileRule rule, TileAlphabet alphabet, char c) {
    if (c == '?') return "a blank ? stands for a letter only in an anagram or a rack";
    return quoted(std::string_view(&c, 1)) + " is not a letter a-z" +
           (alphabet == TileAlphabet::WithEnye ? ", \xC3\xB1" : "") +
           (takesBlanks(rule) ? " or ?" : "");
}

LengthBounds boundsOf(TileRule rule, std::size_t letters, std::size_t tiles) {
    switch (rule) {
        case TileRule::Anagram:
            return {tiles, tiles};
        case TileRule::Rack:
            return {1, tiles};
        case TileRule::With:
            return {letters, LengthBounds::kUnbounded};
        case TileRule::Without:
        case TileRule::Only:
        case TileRule::Most:
            break;
    }
    return {};
}

}  // namespace

TilesParse LetterTiles::parseTyped(TileRule rule, std::string_view typed,
                                   const text::Language& language) {
    return parse(rule, text::lettersOf(typed, language),
                 language.hasLetter(text::kEnye) ? TileAlphabet::WithEnye : TileAlphabet::AtoZ);
}

TilesParse LetterTiles::parse(TileRule rule, std::string_view letters, TileAlphabet alphabet) {
    LetterTiles tiles;
    tiles.rule_ = rule;
    tiles.alphabet_ = alphabet;
    tiles.classes_ = &classesOf(alphabet);
    tiles.text_ = std::string(letters);
    std::size_t played = 0;  // tiles: an anagram's letters may be written as a phrase
    for (const char c : letters) {
        if (rule == TileRule::Anagram && c != '?' &&
            (c == ' ' || std::ispunct(static_cast<unsigned char>(c))))
            continue;
        ++played;
        if (c == '?' && takesBlanks(rule)) {
            ++tiles.blanks_;
            continue;
        }
        const std::uint8_t letter = tiles.classOf(c);
        if (letter >= kSkipped)
            return {std::nullopt, "letters " + quoted(letters) + ": " + refusal(rule, alphabet, c)};
        const std::uint32_t bit = std::uint32_t{1} << letter;
        if (tiles.letterMask_ & bit) tiles.repeatedMask_ |= bit;
        tiles.letterMask_ |= bit;
        tiles.mostOfOne_ = std::max(tiles.mostOfOne_, ++tiles.counts_[letter]);
        ++tiles.letters_;
    }
    for (std::size_t i = 0; i < kTileLetters; ++i) {
        if (tiles.counts_[i] == 0) continue;
        tiles.distinct_[tiles.distinctLetters_] = tileLetterAt(i);
        tiles.distinctCounts_[tiles.distinctLetters_++] =
            static_cast<std::uint8_t>(std::min<std::uint32_t>(tiles.counts_[i], 255));
    }
    // ñ, the 27th, is dropped here when every letter is among the tiles:
    // only a word without it takes the short way (matchesCounting()).
    tiles.tileLetters_ =
        ShortWord::Letters(std::string_view(tiles.distinct_.data(), tiles.distinctLetters_));
    if (takesBlanks(rule) && played == 0)
        return {std::nullopt, "no letters given: an anagram or a rack needs at least one tile"};
    tiles.lengths_ = boundsOf(rule, tiles.letters_, played);
    for (std::size_t i = 0; i < kTileLetters; ++i)
        tiles.shortCounts_[i] =
            static_cast<std::uint8_t>(std::min<std::uint32_t>(tiles.counts_[i], 255));
    return {tiles, {}};
}

// Whether the letter tiles and the blanks can spell the whole word: each of
// its letters takes a tile of its letter while one is left, else a blank;
// skipped characters take nothing. It stops at the first character nothing
// covers, which for most words of a list comes within their first few
// letters. A word needs at least one letter; an anagram's all of its tiles.
bool LetterTiles::tilesCover(std::string_view word) const noexcept {
    auto left = counts_;
    std::size_t blanks = blanks_;
    std::size_t letters = 0;
    for (const char c : word) {
        const std::uint8_t letter = classOf(c);
        if (letter == kSkipped) continue;
        if (letter == kForeign) return false;
        ++letters;
        if (left[letter] > 0) {
            --left[letter];
        } else if (blanks-- == 0) {
            return false;
        }
    }
    return lengths_.contains(letters);
}

// As tilesCover(), for an anagram's word of exactly as many bytes as tiles,
// at most 255: any character that is not a letter leaves a tile unused, so
// the word fails. It counts every character into one byte each and sums what
// the tiles lack with saturating byte arithmetic the compiler turns into a
// few vector instructions. No branch depends on the letters, which for an
// anagram (whose words all have one length) leaves none to mispredict.
bool LetterTiles::tilesCoverShort(std::string_view word) const noexcept {
    std::array<std::uint8_t, 32> counts{};
    for (const char c : word)
        ++counts[classOf(c)];
    // The sum cannot pass the word's length, so it fits in a byte too.
    std::uint8_t uncovered = 0;
    for (std::size_t i = 0; i < counts.size(); ++i)
        uncovered += static_cast<std::uint8_t>(
            counts[i] > shortCounts_[i] ? counts[i] - shortCounts_[i] : 0);
    return uncovered <= blanks_ && (counts[kSkipped] | counts[kForeign]) == 0;
}

// Whether the word holds each letter at least as often as the tiles do.
bool LetterTiles::holdsCounts(std::string_view word) const noexcept {
    std::array<std::uint32_t, 32> counts{};
    for (const char c : word)
        ++counts[classOf(c)];
    for (std::size_t i = 0; i < kTileLetters; ++i)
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
    if ((has & letterMask_) != letterMask_ || (twice & repeatedMask_) != repeatedMask_ ||
        (has & kForeignBit) != 0)
        return false;
    return mostOfOne_ <= 2 || holdsCounts(word);
}

// Stops at the first letter the word must not hold, or the first character
// no tile spells; most words of a list meet one of a few common letters early.
bool LetterTiles::holdsNone(std::string_view word) const noexcept {
    const std::uint32_t refused = letterMask_ | kForeignBit;
    for (const char c : word)
        if ((refused >> classOf(c)) & 1u) return false;
    return true;
}

// Reads the whole word: the letters a word may hold are usually many.
bool LetterTiles::holdsOnly(std::string_view word) const noexcept {
    std::uint32_t has = 0;
    for (const char c : word)
        has |= bitOf(c);
    return (has & ~(letterMask_ | kSkippedBit)) == 0;
}

bool LetterTiles::holdsAtMost(std::string_view word) const noexcept {
    std::array<std::uint32_t, 32> counts{};
    for (const char c : word)
        ++counts[classOf(c)];
    if (counts[kForeign] != 0) return false;
    for (std::size_t i = 0; i < kTileLetters; ++i)
        if (((letterMask_ >> i) & 1u) && counts[i] > counts_[i]) return false;
    return true;
}

// With, only and most over a word of at most sixteen bytes, each tile
// letter counted in all its bytes at once. Counts of a short word stay below
// 17, so the tiles' counts, capped at 255, compare the same as the true ones.
bool LetterTiles::matchesShort(const ShortWord& word) const noexcept {
    const std::uint32_t letters = word.letters();
    if ((letters | skippedIn(word)) != word.all()) return false;  // a character no tile spells
    switch (rule_) {
        case TileRule::With:
            return countsAgree(word, [](unsigned times, unsigned tiles) { return times >= tiles; });
        case TileRule::Only:
            return (letters & ~word.anyLetter(tileLetters_)) == 0;
        case TileRule::Most:
            return countsAgree(word, [](unsigned times, unsigned tiles) { return times <= tiles; });
        default:
            return false;  // the other rules stop early on a plain loop
    }
}

template <typename Agrees>
bool LetterTiles::countsAgree(const ShortWord& word, Agrees agrees) const noexcept {
    bool all = true;
    for (std::size_t i = 0; i < distinctLetters_; ++i)
        all &= agrees(ShortWord::count(word.letter(distinct_[i])), distinctCounts_[i]);
    return all;
}

bool LetterTiles::matchesInside(std::string_view word) const noexcept {
    switch (rule_) {
        case TileRule::Anagram:
            return lengths_.max() <= 255 ? tilesCoverShort(word) : tilesCover(word);
        case TileRule::Rack:
            // Rack words differ in length, so the counting pass would
            // mispredict its end anyway; stopping early gains more.
            return tilesCover(word);
        case TileRule::Without:
            return holdsNone(word);
        case TileRule::With:
        case TileRule::Only:
        case TileRule::Most:
            return matchesCounting(word);
    }
    return false;
}

// With, only and most: a short word at once, unless it holds ñ, which the
// short way does not count as a letter; such a word, as a longer one, in a
// pass over its bytes.
bool LetterTiles::matchesCounting(std::string_view word) const noexcept {
    if (word.size() <= ShortWord::kMaxBytes) {
        const ShortWord bytes(word);
        if (alphabet_ == TileAlphabet::AtoZ || bytes.bytesEqual(text::kEnye) == 0)
            return matchesShort(bytes);
    }
    switch (rule_) {
        case TileRule::With:
            return holdsAll(word);
        case TileRule::Only:
            return holdsOnly(word);
        default:
            return holdsAtMost(word);
    }
}

namespace {

template <std::size_t kLetters>
std::optional<std::array<std::uint8_t, kLetters>> countLetters(std::string_view word,
                                                               const ClassTable& classes) noexcept {
    std::array<std::uint8_t, kLetters> counts{};
    for (const char c : word) {
        const std::uint8_t letter = classes[static_cast<unsigned char>(c)];
        if (letter == kForeign) return std::nullopt;
        // Saturates: no rule has 255 tiles of one letter to match it.
        if (letter != kSkipped && counts[letter] < 255) ++counts[letter];
    }
    return counts;
}

}  // namespace

std::optional<std::array<std::uint8_t, 26>> tileLetters(std::string_view word) noexcept {
    return countLetters<26>(word, kAtoZ);
}

std::optional<std::array<std::uint8_t, kTileLetters>> LetterTiles::countsIn(
    std::string_view word) const noexcept {
    return countLetters<kTileLetters>(word, *classes_);
}

// A word of an anagram or a rack with more bytes than tiles: it can only
// match by holding skipped characters, which few words of a list do. Those
// without any are turned away: a short word at once, a longer one after at
// most one byte more than the tiles.
bool LetterTiles::matchesLonger(std::string_view word) const noexcept {
    if (word.size() <= ShortWord::kMaxBytes) {
        const ShortWord bytes(word);
        if (word.size() - ShortWord::count(skippedIn(bytes)) > lengths_.max()) return false;
    }
    std::size_t letters = 0;
    for (const char c : word) {
        const std::uint8_t letter = classOf(c);
        if (letter == kForeign) return false;
        letters += letter != kSkipped;
        if (letters > lengths_.max()) return false;
    }
    return tilesCover(word);
}

}  // namespace lettrix::query
