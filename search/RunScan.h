#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "search/RunLimits.h"
#include "search/ScanChoice.h"
#include "search/WordMatcher.h"
#include "search/WordPrefilter.h"
#include "search/WordScan.h"
#include "search/WordSignatures.h"
#include "text/Fold.h"
#include "wordlist/ListLetters.h"
#include "wordlist/WordList.h"

namespace lettrix {

// scanPositions over the list's positions in `range`, asking the matcher
// only of the words its prefilter lets through, found in the per-word data
// one stretch between two progress points at a time: the same words stored
// in the same order, the same progress points, and the same stop.
template <typename Store, typename Checkpoint>
void scanCandidates(const ScanRange& range, const WordList& words, const WordList& letters,
                    const WordSignatures& signatures, const WordMatcher& matcher,
                    const Store& store, const Checkpoint& checkpoint) {
    const WordPrefilter filter = matcher.prefilter();
    const int last = std::min({range.last, words.count(), signatures.count()});
    bool stopped = false;
    for (int from = std::max(range.first, 0); from <= last && !stopped;) {
        if (from % kProgressInterval == 0 && !checkpoint(from)) return;
        const int to = std::min(last, (from / kProgressInterval + 1) * kProgressInterval - 1);
        forEachCandidate(signatures, from, to, filter, [&](int i) {
            if (stopped) return;
            if (filter.decides || matcher.matches(letters[i], signatures[i]))
                stopped = !store(words[i]);
        });
        from = to + 1;
    }
}

// The scan of a GO run over `range`: the previous set, read live (a run
// within the set filters it in place, and position i is read before it can
// be overwritten), or the word list with each word's signature, which
// `signaturesOf()` gives only when the list is scanned. The criteria match
// each word's letters (`letters`, at the positions of `words`; the set's
// words folded as `language` writes them); the word stored is its spelling.
// `store` and `checkpoint` return false to stop, as scanPositions takes them.
template <typename SignaturesOf, typename Store, typename Checkpoint>
void scanRun(const ScanRange& range, const WordList& words, const WordList& letters,
             const text::Language& language, const SignaturesOf& signaturesOf,
             const std::vector<std::string>& previousSet, const WordMatcher& matcher,
             const Store& store, const Checkpoint& checkpoint) {
    if (range.source == ScanSource::PreviousSet) {
        // The encoding is the list's, the set having been found in it.
        text::WordLetters setLetters(
            language, language.english() ? text::Encoding::PerWord : listEncodingOf(words));
        scanPositions(
            range, static_cast<int>(previousSet.size()),
            [&](int i) { return std::string_view(previousSet[static_cast<std::size_t>(i - 1)]); },
            [&](std::string_view word, int) { return matcher.matches(setLetters.of(word)); }, store,
            checkpoint);
        return;
    }
    scanCandidates(range, words, letters, signaturesOf(), matcher, store, checkpoint);
}

// The words a GO run over `range` finds, in the order it stores them, by
// the run's own scan. The views point into `words` or `previousSet`.
inline std::vector<std::string_view> findWords(const ScanRange& range, const WordList& words,
                                               const std::vector<std::string>& previousSet,
                                               const WordMatcher& matcher) {
    std::vector<std::string_view> found;
    scanRun(
        range, words, words, text::english(), [&words] { return WordSignatures(words); },
        previousSet, matcher,
        [&found](std::string_view word) {
            found.push_back(word);
            return true;
        },
        [](int) { return true; });
    return found;
}

}  // namespace lettrix
