#include "query/CompiledQuery.h"

#include <algorithm>

#include "search/ScanChoice.h"

namespace lettrix::query {

void CompiledQuery::setGrid(const SlotEntries& slots, const SearchOptions& options) {
    prepared_ = prepareOptions(slots, options);
    grid_ = compileCriteria(slots, prepared_.options);
    matcher_ = WordMatcher(grid_.criteria);
    stretch_ = lettrix::stretchLetter(grid_.slots, prepared_.options);
}

ScanPlan CompiledQuery::scanPlan() const {
    std::vector<AnchoredLetter> anchors;
    // Locked to the end, a lock's place counts from the word's end.
    if (!grid_.criteria.lockToEnd)
        for (const LetterAtPosition& lock : grid_.criteria.positionLocks)
            if (lock.position >= 1)
                anchors.push_back({static_cast<std::size_t>(lock.position - 1), lock.letter});
    for (const Pattern& pattern : filter_.patterns()) {
        const std::vector<AnchoredLetter> fixed = pattern.anchoredLetters();
        anchors.insert(anchors.end(), fixed.begin(), fixed.end());
    }
    return {stretch_, requiredRunOf(filter_.patterns()), rarestAnchor(anchors)};
}

bool CompiledQuery::gridHasCriterion() const noexcept {
    return lettrix::gridHasCriterion(grid_.slots, prepared_.options);
}

bool CompiledQuery::hasCriterion() const noexcept {
    return gridHasCriterion() || !filter_.empty() || commonLimit_ || enumeration_ ||
           !namedFilters_.empty() || source_.withinPath;
}

}  // namespace lettrix::query
