#include "CompiledQuery.h"

#include "ScanChoice.h"

namespace lettrix::query {

void CompiledQuery::setGrid(const SlotEntries& slots, const SearchOptions& options) {
    prepared_ = prepareOptions(slots, options);
    grid_ = compileCriteria(slots, prepared_.options);
    matcher_ = WordMatcher(grid_.criteria);
    stretch_ = lettrix::stretchLetter(grid_.slots, prepared_.options);
}

}  // namespace lettrix::query
