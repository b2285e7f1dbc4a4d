#include "RunExplainer.h"

#include <algorithm>

#include "GridCriteria.h"

namespace lettrix::explain {
namespace {

// Whether `word` stands at one of positions first..last of the list. One
// word is explained at a time, so a pass over the list costs nothing worth
// an index.
bool atPositions(const WordList& words, int first, int last, std::string_view word) {
    for (int i = std::max(first, 1); i <= std::min(last, words.count()); ++i)
        if (words[i] == word) return true;
    return false;
}

WordSource listSource(const RunRecord& run, const WordList& words, WordTest knownToWordNet) {
    const ScanRange range = run.range;
    SearchOptions options;
    options.lockToEnd = run.compiled.criteria.lockToEnd;
    const int letter = stretchLetter(run.compiled.slots, options);
    return {"the word list",
            [&words](std::string_view word) { return atPositions(words, 1, words.count(), word); },
            readByScan(
                [&words, range](std::string_view word) {
                    return atPositions(words, range.first, range.last, word);
                },
                letter),
            std::move(knownToWordNet)};
}

WordSource setSource(const RunRecord& run) {
    const auto inSet = [&run](std::string_view word) {
        return std::find(run.searchedSet.begin(), run.searchedSet.end(), word) !=
               run.searchedSet.end();
    };
    return {"the set searched within (Search within this set.)", inSet, {}, {}};
}

}  // namespace

Explainer runExplainer(const RunRecord& run, const WordList& words, WordTest knownToWordNet) {
    Explainer explainer;
    for (Criterion& criterion : gridCriteria(run.compiled))
        explainer.add(std::move(criterion));
    const bool withinSet = run.range.source == ScanSource::PreviousSet;
    explainer.add(sourceCriterion(withinSet ? setSource(run)
                                            : listSource(run, words, std::move(knownToWordNet))));
    return explainer;
}

}  // namespace lettrix::explain
