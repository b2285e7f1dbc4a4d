/*
 * Puts a word to a list of criteria and words the outcome. explain asks every criterion and gives
 * each a line, while nearMiss stops as soon as the word is ruled out. Both work out the word's
 * letters once and hand each criterion either those or the spelling, as its onSpelling flag says.
 */
#include "explain/Explainer.h"

#include <algorithm>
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
        // failure is asked only of a part that has just failed, so its text may take the failure
        // for granted.
        if (part.holds(word)) continue;
        if (!why.empty()) why += "; ";
        why += part.failure(word);
        // Later parts would report nonsense for a word of the wrong shape, so the first failure
        // stands alone.
        if (i == 0 && criterion.firstPartGates) break;
    }
    // The verdict is read off the text, so a part's failure must not return an empty string, or
    // the word would count as meeting the criterion.
    met = why.empty();
    if (met && criterion.okTextOf) why = criterion.okTextOf(word);
    const std::string& said = met && !criterion.okTextOf ? criterion.okText : why;
    return criterion.name.empty() ? said : criterion.name + ": " + said;
}

std::string Explainer::lettersOf(std::string_view spelling) const {
    return lettersOf_ ? lettersOf_(spelling) : std::string(spelling);
}

Explanation Explainer::explain(std::string_view word) const {
    Explanation explanation;
    const std::string letters = lettersOf(word);
    for (const Criterion& criterion : criteria_) {
        bool met = true;
        explanation.lines.push_back(line(criterion, criterion.onSpelling ? word : letters, met));
        // No early exit: a word that has already failed still gets the lines of the remaining
        // criteria.
        explanation.fits &= met;
    }
    return explanation;
}

std::size_t Explainer::nearMissParts() const noexcept {
    std::size_t parts = 0;
    // A criterion without a name is the source, such as the word list, and is not counted.
    for (const Criterion& criterion : criteria_)
        if (!criterion.isFilter && !criterion.name.empty()) parts += criterion.parts.size();
    return parts;
}

bool Explainer::hasFilter() const noexcept {
    return std::any_of(criteria_.begin(), criteria_.end(),
                       [](const Criterion& criterion) { return criterion.isFilter; });
}

std::optional<NearMiss> Explainer::nearMiss(std::string_view word) const {
    const CriterionPart* failed = nullptr;
    const Criterion* failedCriterion = nullptr;
    const std::string letters = lettersOf(word);
    for (const Criterion& criterion : criteria_) {
        const std::string_view asked = criterion.onSpelling ? word : std::string_view(letters);
        for (const CriterionPart& part : criterion.parts) {
            if (part.holds(asked)) continue;
            // A second failure, or a failed filter, settles it. Parts count singly here and
            // firstPartGates is not consulted: a word failing two letters of one pattern is no
            // near miss, one failing a single letter is.
            if (failed || criterion.isFilter) return std::nullopt;
            failed = &part;
            failedCriterion = &criterion;
        }
    }
    if (!failed) return std::nullopt;
    const std::string_view asked = failedCriterion->onSpelling ? word : std::string_view(letters);
    return NearMiss{failedCriterion->name, failed->failure(asked)};
}

}  // namespace lettrix::explain
