/*
 * Breaks a pattern into separately tested parts, each pairing a narrowed copy of the pattern with
 * a function that words the failure. The part for the shape comes first, and one part for each
 * fixed position follows. The tests ask the pattern itself, while the failure texts work out their
 * reason afresh from the word.
 */
#include "explain/PatternCriterion.h"

#include <string>

#include "explain/Ordinal.h"
#include "explain/WordText.h"
#include "query/Quoted.h"

namespace lettrix::explain {
namespace {

// A position's text as written, quoted only when it holds a byte that
// would upset the line.
std::string shownText(std::string_view text) {
    // The quoted form has one mark at each end. If what lies between them equals the text, nothing
    // was escaped and the bare text is shown.
    const std::string quoted = query::quoted(text);
    return quoted.substr(1, quoted.size() - 2) == text ? std::string(text) : quoted;
}

CriterionPart patternPart(query::Pattern pattern,
                          std::function<std::string(std::string_view)> failure) {
    return {[pattern = std::move(pattern)](std::string_view word) { return pattern.matches(word); },
            std::move(failure)};
}

// The checks go from length to letters, so the last two reasons are reached only by a word whose
// length already fits.
std::string shapeFailure(const query::Pattern& pattern, std::string_view word) {
    const std::string has = std::string(word) + " has " + std::to_string(word.size());
    if (!pattern.hasStar() && word.size() != pattern.minLength())
        return "needs " + std::to_string(pattern.minLength()) + " letters; " + has;
    if (word.size() < pattern.minLength())
        return "needs at least " + std::to_string(pattern.minLength()) + " letters; " + has;
    if (pattern.hasVariables())
        return "the places of one digit need one letter, of different digits different "
               "letters; " +
               std::string(word) + " does not fit them";
    return "the parts between its stars are not in " + std::string(word) + " in that order";
}

CriterionPart fixedPart(const query::Pattern& pattern, const query::Pattern::FixedPosition& at) {
    const std::string needs =
        "needs " + shownText(at.text) + " " + placeInWord(at.offset, at.fromEnd) + "; ";
    return patternPart(pattern.keepingOnly(at.element), [=](std::string_view word) {
        // Signed arithmetic lets a word shorter than the offset give a negative index instead of
        // wrapping to a huge one. In a 5-letter word, offset 2 is index 1 from the start and index
        // 3 from the end.
        const auto n = static_cast<std::ptrdiff_t>(word.size());
        const auto offset = static_cast<std::ptrdiff_t>(at.offset);
        return needs + std::string(word) + " has " +
               characterAtText(word, at.fromEnd ? n - offset : offset - 1);
    });
}

}  // namespace

Criterion patternCriterion(const query::Pattern& pattern) {
    Criterion criterion{"pattern " + query::quoted(pattern.text()), {}};
    criterion.firstPartGates = true;
    criterion.parts.push_back(
        patternPart(pattern.keepingOnly(query::Pattern::kNoPosition),
                    [pattern](std::string_view word) { return shapeFailure(pattern, word); }));
    for (const query::Pattern::FixedPosition& at : pattern.fixedPositions())
        criterion.parts.push_back(fixedPart(pattern, at));
    return criterion;
}

}  // namespace lettrix::explain
