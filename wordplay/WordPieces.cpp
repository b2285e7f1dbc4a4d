/*
 * Searches a word's letters for two cryptic constructions: a run of pieces end to end, and one
 * piece wrapped round another. Both searches try cut points exhaustively and ask
 * WordPieces::isPiece about each part, so the word list and the abbreviations are consulted in one
 * place. The filters normalise their word with lettersOf, run the search, and use its text either
 * as a yes or no or as the explanation.
 */
#include "wordplay/WordPieces.h"

#include <algorithm>

#include "wordplay/Abbreviations.h"
#include "wordplay/ClueText.h"

namespace lettrix::wordplay {
namespace {

constexpr std::size_t kShortestWordPiece = 2;

// The parts are views into the letters being split, so a Split must not outlive them; joined
// copies the text out before charadeOf returns.
struct Split {
    std::vector<std::string_view> parts;

    std::size_t shortest() const {
        std::size_t least = std::string_view::npos;
        for (const std::string_view part : parts)
            least = std::min(least, part.size());
        return least;
    }
    // Fewer pieces first, then the split whose shortest piece is longer.
    bool betterThan(const Split& other) const {
        // Candidates compared inside one bestSplit call have equal counts, so there only the
        // shortest piece decides.
        if (parts.size() != other.parts.size()) return parts.size() < other.parts.size();
        return shortest() > other.shortest();
    }
};

// The best split of `letters` into `count` pieces, each one of `pieces`.
std::optional<Split> bestSplit(std::string_view letters, std::size_t count,
                               const WordPieces& pieces) {
    if (count == 1) {
        if (!pieces.isPiece(letters)) return std::nullopt;
        return Split{{letters}};
    }
    std::optional<Split> best;
    // The bound leaves at least one letter for each remaining piece: nine letters in three pieces
    // allow a first cut of at most 7.
    for (std::size_t cut = 1; cut + count - 1 <= letters.size(); ++cut) {
        const std::string_view head = letters.substr(0, cut);
        if (!pieces.isPiece(head)) continue;
        std::optional<Split> rest = bestSplit(letters.substr(cut), count - 1, pieces);
        if (!rest) continue;
        // The recursion returns only the tail's pieces, so the head goes in front to keep reading
        // order.
        rest->parts.insert(rest->parts.begin(), head);
        // Ties keep the earlier cut. If all parts are pieces, "carpet" keeps car+pet (shortest 3)
        // over carp+et (shortest 2).
        if (!best || rest->betterThan(*best)) best = std::move(rest);
    }
    return best;
}

std::string joined(const Split& split) {
    std::string text;
    for (const std::string_view part : split.parts) {
        if (!text.empty()) text.push_back('+');
        text.append(part);
    }
    return text;
}

}  // namespace

WordPieces::WordPieces(const std::vector<std::string_view>& words) {
    for (const std::string_view word : words)
        if (std::string letters = lettersOf(word); letters.size() >= kShortestWordPiece)
            words_.insert(std::move(letters));
}

// The stored words are normalised, so the argument must be too.
bool WordPieces::isPiece(std::string_view letters) const {
    if (letters.empty()) return false;
    return words_.contains(std::string(letters)) || isAbbreviation(letters);
}

std::optional<std::string> charadeOf(std::string_view letters, const WordPieces& pieces) {
    if (letters.size() < 2) return std::nullopt;
    // Two pieces are tried first, so a three-piece split is returned only when no two-piece one
    // exists.
    for (const std::size_t count : {2u, 3u})
        if (const std::optional<Split> split = bestSplit(letters, count, pieces))
            return joined(*split);
    return std::nullopt;
}

std::optional<std::string> containerOf(std::string_view letters, const WordPieces& pieces) {
    // The inner piece starts after the outer one's first letter and ends
    // before its last; the longest inner piece wins.
    for (std::size_t length = letters.size() >= 2 ? letters.size() - 2 : 0; length >= 1; --length) {
        // Stopping before the end leaves the outer piece a last letter. For "washed", length 3 at
        // 1 tests "ash" inside "wed"; equal lengths go to the leftmost.
        for (std::size_t at = 1; at + length < letters.size(); ++at) {
            const std::string_view inner = letters.substr(at, length);
            std::string outer(letters.substr(0, at));
            outer.append(letters.substr(at + length));
            if (pieces.isPiece(inner) && pieces.isPiece(outer))
                return std::string(letters.substr(0, at)) + "(" + std::string(inner) + ")" +
                       std::string(letters.substr(at + length));
        }
    }
    return std::nullopt;
}

bool CharadeFilter::matches(std::string_view word) const {
    return charadeOf(lettersOf(word), pieces_).has_value();
}

std::string CharadeFilter::explain(std::string_view word) const {
    const std::optional<std::string> split = charadeOf(lettersOf(word), pieces_);
    return split ? *split : "no split into two or three words or abbreviations";
}

bool ContainerFilter::matches(std::string_view word) const {
    return containerOf(lettersOf(word), pieces_).has_value();
}

std::string ContainerFilter::explain(std::string_view word) const {
    const std::optional<std::string> container = containerOf(lettersOf(word), pieces_);
    return container ? *container : "no word or abbreviation inside another";
}

}  // namespace lettrix::wordplay
