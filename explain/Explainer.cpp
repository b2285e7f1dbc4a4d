#include "Explainer.h"

#include <utility>

namespace lettrix::explain {

std::string Explanation::text(std::string_view word) const {
    std::string out(word);
    out += fits ? " fits\n" : " does not fit\n";
    for (const std::string& line : lines)
        (out += line) += '\n';
    return out;
}

void Explainer::add(Criterion criterion) {
    criteria_.push_back(std::move(criterion));
}

// "name: ok", or the name with why each failing part fails. A criterion
// without a name (the word list) is its text alone.
std::string Explainer::line(const Criterion& criterion, std::string_view word, bool& met) const {
    std::string why;
    for (std::size_t i = 0; i < criterion.parts.size(); ++i) {
        const CriterionPart& part = criterion.parts[i];
        if (part.holds(word)) continue;
        if (!why.empty()) why += "; ";
        why += part.failure(word);
        if (i == 0 && criterion.firstPartGates) break;
    }
    met = why.empty();
    const std::string& said = met ? criterion.okText : why;
    return criterion.name.empty() ? said : criterion.name + ": " + said;
}

Explanation Explainer::explain(std::string_view word) const {
    Explanation explanation;
    for (const Criterion& criterion : criteria_) {
        bool met = true;
        explanation.lines.push_back(line(criterion, word, met));
        explanation.fits &= met;
    }
    return explanation;
}

std::optional<NearMiss> Explainer::nearMiss(std::string_view word) const {
    const CriterionPart* failed = nullptr;
    const Criterion* failedCriterion = nullptr;
    for (const Criterion& criterion : criteria_)
        for (const CriterionPart& part : criterion.parts) {
            if (part.holds(word)) continue;
            if (failed) return std::nullopt;
            failed = &part;
            failedCriterion = &criterion;
        }
    if (!failed) return std::nullopt;
    return NearMiss{failedCriterion->name, failed->failure(word)};
}

}  // namespace lettrix::explain
