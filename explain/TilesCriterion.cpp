#include "explain/TilesCriterion.h"

#include <array>
#include <numeric>
#include <optional>
#include <string>

#include "explain/Ordinal.h"
#include "explain/WordText.h"
#include "text/Letter.h"

namespace lettrix::explain {
namespace {

using query::TileRule;

constexpr auto lowered = text::lowerCased;

// A tile letter's place: 0..25 for a..z in either case, 26 for ñ (which
// only tiles of a language with ñ hold, so only its words reach it here);
// none for any other character.
constexpr std::size_t kNoTile = query::kTileLetters;
constexpr std::size_t tileIndex(char c) noexcept {
    if (text::isLetter(c)) return static_cast<std::size_t>(text::letterIndex(c));
    return c == text::kEnye ? 26 : kNoTile;
}
constexpr char tileLetterAt(std::size_t index) noexcept {
    return index == 26 ? text::kEnye : text::letterAt(static_cast<int>(index));
}

// The tiles as counts per letter, and the blanks.
struct TileCounts {
    std::array<std::size_t, query::kTileLetters> letters{};
    std::size_t blanks = 0;
    std::size_t total = 0;

    explicit TileCounts(std::string_view text) : total(text.size()) {
        for (const char c : text) {
            if (const std::size_t index = tileIndex(c); index != kNoTile)
                ++letters[index];
            else
                ++blanks;
        }
    }
    // How many tiles of the letter `c` there are; 0 for no letter.
    std::size_t of(char c) const noexcept {
        const std::size_t index = tileIndex(c);
        return index == kNoTile ? 0 : letters[index];
    }
};

std::size_t occurrences(std::string_view word, std::size_t index) {
    std::size_t has = 0;
    for (const char c : word)
        has += tileIndex(c) == index;
    return has;
}

// The characters that take no tile: an apostrophe, a hyphen, a blank.
bool takesNoTile(char c) {
    return c == '\'' || c == '-' || c == ' ';
}

// The characters of the word that neither a letter tile nor a blank covers.
std::string uncovered(std::string_view word, TileCounts tiles) {
    std::string left;
    for (const char c : word) {
        if (takesNoTile(c)) continue;
        if (tiles.of(c) > 0)
            --tiles.letters[tileIndex(c)];
        else if (tiles.blanks > 0)
            --tiles.blanks;
        else
            left += (left.empty() ? "" : ", ") + shownCharacter(c);
    }
    return left;
}

// The letters the tiles count in the word, as LetterTiles counts them;
// nothing when it holds a character no tile spells.
std::optional<std::size_t> tileLetterCount(const query::LetterTiles& tiles, std::string_view word) {
    const auto counts = tiles.countsIn(word);
    if (!counts) return std::nullopt;
    return std::accumulate(counts->begin(), counts->end(), std::size_t{0});
}

std::string spellFailure(const query::LetterTiles& given, const TileCounts& tiles,
                         std::string_view word) {
    const TileRule rule = given.rule();
    const std::optional<std::size_t> letters = tileLetterCount(given, word);
    if (!letters) return "no tile for " + uncovered(word, tiles);
    const std::string has = std::string(word) + " has " + std::to_string(*letters);
    if (rule == TileRule::Anagram && *letters != tiles.total)
        return "needs " + std::to_string(tiles.total) + " letters; " + has;
    if (*letters > tiles.total)
        return "at most " + std::to_string(tiles.total) + " letters; " + has;
    return "no tile for " + uncovered(word, tiles);
}

std::string withFailure(const TileCounts& tiles, std::string_view word) {
    std::string lacks;
    for (std::size_t index = 0; index < query::kTileLetters; ++index) {
        const char letter = tileLetterAt(index);
        const std::size_t needed = tiles.letters[index];
        const std::size_t has = occurrences(word, index);
        if (has < needed)
            lacks += (lacks.empty() ? "" : ", ") + letterCount(needed, letter) + ", has " +
                     std::to_string(has);
    }
    return std::string(word) + " needs " + lacks;
}

// The characters of the word that --only does not allow.
std::string onlyFailure(const TileCounts& tiles, std::string_view word) {
    std::string others;
    for (const char c : word) {
        if (tiles.of(c) > 0) continue;
        if (c == '\'' || c == '-' || c == ' ') continue;
        const std::string shown = shownCharacter(c);
        if (others.find(shown) == std::string::npos) others += (others.empty() ? "" : ", ") + shown;
    }
    return std::string(word) + " has " + others;
}

// The letters the word holds more often than --most allows.
std::string mostFailure(const TileCounts& tiles, std::string_view word) {
    std::string over;
    for (std::size_t index = 0; index < query::kTileLetters; ++index) {
        const char letter = tileLetterAt(index);
        const std::size_t allowed = tiles.letters[index];
        const std::size_t has = occurrences(word, index);
        if (allowed > 0 && has > allowed)
            over += (over.empty() ? "" : ", ") + std::string("at most ") +
                    letterCount(allowed, letter) + ", has " + std::to_string(has);
    }
    if (over.empty()) return std::string(word) + " has a character no tile spells";
    return std::string(word) + " needs " + over;
}

std::string withoutFailure(const TileCounts& tiles, std::string_view word) {
    std::string has;
    for (const char c : word) {
        const char letter = lowered(c);
        if (tiles.of(c) > 0 && has.find(letter) == has.npos) has += letter;
    }
    return std::string(word) + " has " + has;
}

}  // namespace

Criterion tilesCriterion(const query::LetterTiles& tiles) {
    const TileRule rule = tiles.rule();
    const std::string& letters = tiles.letters();
    Criterion criterion{
        std::string(query::tileOptionName(rule)) + " " + text::shownLetters(letters), {}};
    const TileCounts counts{letters};
    criterion.parts.push_back({[tiles](std::string_view word) { return tiles.matches(word); },
                               [tiles, rule, counts](std::string_view word) {
                                   if (rule == TileRule::With) return withFailure(counts, word);
                                   if (rule == TileRule::Without)
                                       return withoutFailure(counts, word);
                                   if (rule == TileRule::Only) return onlyFailure(counts, word);
                                   if (rule == TileRule::Most) return mostFailure(counts, word);
                                   return spellFailure(tiles, counts, word);
                               }});
    return criterion;
}

}  // namespace lettrix::explain
