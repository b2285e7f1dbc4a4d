/*
 * Explains a word against a recorded run: the criteria of its grid come first, then one criterion
 * for the words it read, taken from the list or from the set it searched within.
 */
#include "explain/RunExplainer.h"

#include <algorithm>

#include "explain/GridCriteria.h"

namespace lettrix::explain {
namespace {

WordSource listSource(const RunRecord& run, const WordList& words, WordTest knownToWordNet) {
    // Of the options, only the lock to the end is carried over from the run; the others keep their
    // defaults.
    SearchOptions options;
    options.lockToEnd = run.compiled.criteria.lockToEnd;
    return wordListSource(words, run.range, stretchLetter(run.compiled.slots, options),
                          std::move(knownToWordNet));
}

WordSource setSource(const RunRecord& run) {
    const auto inSet = [&run](std::string_view word) {
        return std::find(run.searchedSet.begin(), run.searchedSet.end(), word) !=
               run.searchedSet.end();
    };
    // The two empty tests make the set count as read whole and leave WordNet out of the failure
    // text.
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
