#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "wordplay/Deletion.h"

namespace lettrix::wordplay {

// The kinds of wordplay a clue's words can signal.
enum class IndicatorKind { Anagram, Reversal, Hidden, Homophone, Deletion, Container };

// A word or two of a clue that signals a kind of wordplay: "broken"
// (anagram), "back" (reversal), "in part" (hidden), "we hear" (homophone).
// A deletion's says which letters go; a container's whether the piece
// before it goes outside ("around") or inside ("in").
struct Indicator {
    std::string_view text;  // one word, or two separated by one blank
    DeletionKind deletes = DeletionKind::Headless;
    bool outerFirst = true;
};

// The indicators a reading of clues knows, one list per kind.
struct IndicatorLists {
    std::vector<Indicator> anagram;
    std::vector<Indicator> reversal;
    std::vector<Indicator> hidden;
    std::vector<Indicator> homophone;
    std::vector<Indicator> deletion;
    std::vector<Indicator> container;

    const std::vector<Indicator>& of(IndicatorKind kind) const;
    std::vector<Indicator>& of(IndicatorKind kind);

    // The indicator of `kind` that is these words (one, or two joined by a
    // blank), if any.
    const Indicator* find(IndicatorKind kind, std::string_view words) const;
};

// The lists this program ships: a few dozen of the commonest of each kind.
const IndicatorLists& standardIndicators();

}  // namespace lettrix::wordplay
