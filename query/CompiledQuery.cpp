#include "query/CompiledQuery.h"

#include <algorithm>

#include "search/ScanChoice.h"
#include "text/Letter.h"

namespace lettrix::query {
namespace {

bool isLowerLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// The longest run of letters that every word the grid takes holds, in
// either case: position locks at neighbouring places (from the start, or
// locked to the end, from the end alike), or the relative locks' pattern.
std::string gridRun(const SearchCriteria& criteria) {
    std::string longest;
    const auto keep = [&longest](const std::string& run) {
        if (run.size() > longest.size()) longest = run;
    };
    std::vector<LetterAtPosition> locks = criteria.positionLocks;
    std::sort(locks.begin(), locks.end(), [](const LetterAtPosition& a, const LetterAtPosition& b) {
        return a.position < b.position;
    });
    std::string run;
    for (std::size_t i = 0; i < locks.size(); ++i) {
        const char letter = text::lowerCased(locks[i].letter);
        if (!isLowerLetter(letter) || (i > 0 && locks[i].position != locks[i - 1].position + 1)) {
            keep(run);
            run.clear();
        }
        if (isLowerLetter(letter)) run += letter;
    }
    keep(run);
    // The relative locks' letters and the wildcards between them, which
    // the search for a run takes as any byte but a line end: a run of
    // their own when they hold more letters than the longest run.
    if (criteria.relativeCount > 1) {
        std::string relative;
        std::size_t letters = 0;
        for (const char c : criteria.relativePattern) {
            const char letter = text::lowerCased(c);
            relative += isLowerLetter(letter) ? letter : '?';
            letters += isLowerLetter(letter);
        }
        const bool bounded = !relative.empty() && relative.front() != '?' && relative.back() != '?';
        if (bounded && letters > longest.size()) longest = relative;
    }
    return longest;
}

}  // namespace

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
    std::string run = requiredRunOf(filter_.patterns());
    if (std::string fromGrid = gridRun(grid_.criteria); fromGrid.size() > run.size())
        run = std::move(fromGrid);
    WordLengths lengths{matcher_.shortest(), matcher_.longest()};
    for (const Pattern& pattern : filter_.patterns()) {
        lengths.shortest = std::max(lengths.shortest, pattern.minLength());
        lengths.longest = std::min(lengths.longest, pattern.maxLength());
    }
    return {stretch_, std::move(run), rarestAnchor(anchors), lengths, matcher_.letterNeeds()};
}

bool CompiledQuery::gridHasCriterion() const noexcept {
    return lettrix::gridHasCriterion(grid_.slots, prepared_.options);
}

bool CompiledQuery::hasCriterion() const noexcept {
    return gridHasCriterion() || !filter_.empty() || commonLimit_ || enumeration_ ||
           !namedFilters_.empty() || source_.withinPath;
}

}  // namespace lettrix::query
