#pragma once

#include <array>
#include <string_view>

#include "search/WordPrefilter.h"
#include "search/WordSignatures.h"
#include "wordlist/WordList.h"

namespace lettrix::query {

// Passes `found` every word of a loaded list that `matcher` (a Pattern,
// LetterTiles, a QueryFilter) takes, in list order: the same words as asking
// matcher.matches() of each. Its prefilter() is asked of the list's per-word
// data first, many words at a time, and only the words that pass it are
// read; where it decides, not even those.
template <typename Matcher, typename Found>
void scanLoaded(const WordList& words, const WordSignatures& signatures, const Matcher& matcher,
                Found&& found) {
    const WordPrefilter filter = matcher.prefilter();
    const int last = std::min(words.count(), signatures.count());
    if (filter.decides) {
        forEachCandidate(signatures, 1, last, filter, [&](int i) { found(words.wordWithin(i)); });
        return;
    }
    if (filter.testsShortestOnly()) {
        for (int i = 1; i <= last; ++i)
            if (const std::string_view word = words.wordWithin(i); matcher.matches(word))
                found(word);
        return;
    }
    // The matcher runs over a block's candidates in a loop of its own, its
    // answers gathered without a branch: one that calls `found` in between
    // would have the matcher's fields read again after every call.
    std::array<int, kCandidateBlock> taken{};
    forEachCandidateBlock(signatures, 1, last, filter, [&](const int* positions, int count) {
        int kept = 0;
        for (int k = 0; k < count; ++k) {
            taken[static_cast<std::size_t>(kept)] = positions[k];
            kept += matcher.matches(words.wordWithin(positions[k]));
        }
        for (int k = 0; k < kept; ++k)
            found(words.wordWithin(taken[static_cast<std::size_t>(k)]));
    });
}

}  // namespace lettrix::query
