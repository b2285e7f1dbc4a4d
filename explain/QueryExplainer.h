#pragma once

#include <functional>
#include <string_view>

#include "explain/Explainer.h"
#include "query/CompiledQuery.h"

namespace lettrix::explain {

// The criteria of a compiled query, in the order they are told: the grid's,
// each pattern, each tile rule, the commonness limit (levels read through
// `levelOf`). The caller adds where the words come from. The query must
// outlive the explainer.
Explainer queryExplainer(const query::CompiledQuery& query,
                         std::function<int(std::string_view)> levelOf);

}  // namespace lettrix::explain
