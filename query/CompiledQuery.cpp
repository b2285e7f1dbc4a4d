#include "query/CompiledQuery.h"

#include <algorithm>

#include "search/ScanChoice.h"

namespace lettrix::query {

void CompiledQuery::setGrid(const SlotEntries& slots, const SearchOptions& options) {
    const PreparedOptions prepared = prepareOptions(slots, options);
    setGrid(compileCriteria(slots, prepared.options), prepared);
}

void CompiledQuery::setGrid(const CompiledCriteria& compiled, const PreparedOptions& prepared) {
    prepared_ = prepared;
    grid_ = compiled;
    matcher_ = WordMatcher(grid_.criteria);
    stretch_ = lettrix::stretchLetter(grid_.slots, prepared_.options);
}

bool CompiledQuery::gridHasCriterion() const noexcept {
    return lettrix::gridHasCriterion(grid_.slots, prepared_.options);
}

bool CompiledQuery::hasCriterion() const noexcept {
    return gridHasCriterion() || !filter_.empty() || commonLimit_ || enumeration_ ||
           !namedFilters_.empty() || source_.withinPath;
}

}  // namespace lettrix::query
