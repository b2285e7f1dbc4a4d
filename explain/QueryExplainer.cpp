#include "QueryExplainer.h"

#include "GridCriteria.h"
#include "PatternCriterion.h"
#include "SourceCriteria.h"
#include "TilesCriterion.h"

namespace lettrix::explain {

Explainer queryExplainer(const query::CompiledQuery& query,
                         std::function<int(std::string_view)> levelOf) {
    Explainer explainer;
    for (Criterion& criterion : gridCriteria(query.grid()))
        explainer.add(std::move(criterion));
    for (const query::Pattern& pattern : query.filter().patterns())
        explainer.add(patternCriterion(pattern));
    for (const query::LetterTiles& tiles : query.filter().tiles())
        explainer.add(tilesCriterion(tiles));
    if (const std::optional<int> limit = query.commonLimit())
        explainer.add(commonCriterion(*limit, std::move(levelOf),
                                      [&query](int level) { return query.allowsLevel(level); }));
    return explainer;
}

}  // namespace lettrix::explain
