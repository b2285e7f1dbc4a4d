/*
 * Turns a compiled query into an Explainer by adding one criterion after another, the optional
 * ones only when the query holds them. Enumerations and named filters are wrapped here as a test
 * paired with a failure text; the other criteria come ready from their own builders. The order of
 * the add calls is the order of the criteria.
 */
#include "explain/QueryExplainer.h"

#include "explain/GridCriteria.h"
#include "explain/PatternCriterion.h"
#include "explain/SourceCriteria.h"
#include "explain/TilesCriterion.h"

namespace lettrix::explain {
namespace {

// --enum 4,6: the word's lengths as the enumeration reads them.
Criterion enumerationCriterion(const query::Enumeration& enumeration) {
    Criterion criterion{"--enum " + enumeration.text(), {}};
    criterion.parts.push_back(
        {[enumeration](std::string_view word) { return enumeration.matches(word); },
         [enumeration](std::string_view word) {
             // The failure sets the enumeration asked for beside the one read off the word itself,
             // so the reader can compare the two.
             return "needs " + enumeration.text() + "; " + std::string(word) + " is " +
                    query::Enumeration::of(word).text();
         }});
    criterion.onSpelling = true;
    return criterion;
}

// A criterion another library supplies: its own test and its own words.
Criterion namedCriterion(std::shared_ptr<const query::NamedFilter> filter) {
    // Each closure below copies the shared pointer, so the filter lives as long as the criterion
    // does.
    Criterion criterion{filter->name(), {}};
    criterion.parts.push_back({[filter](std::string_view word) { return filter->matches(word); },
                               [filter](std::string_view word) { return filter->explain(word); }});
    criterion.okTextOf = [filter](std::string_view word) {
        // The filter may have nothing to say of a word it accepts; an empty relation falls back to
        // the plain "ok".
        const std::string relation = filter->relation(word);
        return relation.empty() ? std::string("ok") : relation;
    };
    criterion.onSpelling = true;
    criterion.isFilter = true;
    return criterion;
}

}  // namespace

Explainer queryExplainer(const query::CompiledQuery& query,
                         std::function<int(std::string_view)> levelOf) {
    Explainer explainer;
    for (Criterion& criterion : gridCriteria(query.grid()))
        explainer.add(std::move(criterion));
    for (const query::Pattern& pattern : query.filter().patterns())
        explainer.add(patternCriterion(pattern));
    for (const query::LetterTiles& tiles : query.filter().tiles())
        explainer.add(tilesCriterion(tiles));
    if (query.enumeration()) explainer.add(enumerationCriterion(*query.enumeration()));
    for (const auto& filter : query.namedFilters())
        explainer.add(namedCriterion(filter));
    if (const std::optional<int> limit = query.commonLimit()) {
        // The level test holds the query by reference, which is why the query must outlive the
        // explainer.
        Criterion common = commonCriterion(
            *limit, std::move(levelOf), [&query](int level) { return query.allowsLevel(level); });
        common.onSpelling = true;
        explainer.add(std::move(common));
    }
    return explainer;
}

}  // namespace lettrix::explain
