/*
 * Adapts a named filter to a criterion with one part, whose test and explanation call back into
 * the filter through a captured reference.
 */
#include "NamedCriterion.h"

namespace lettrix::wordplay {

explain::Criterion namedCriterion(const query::NamedFilter& filter) {
    explain::Criterion criterion;
    criterion.name = filter.name();
    criterion.parts.push_back({[&filter](std::string_view word) { return filter.matches(word); },
                               [&filter](std::string_view word) { return filter.explain(word); }});
    return criterion;
}

}  // namespace lettrix::wordplay
