#include "query/CompiledQuery.h"

#include <algorithm>

#include "search/ScanChoice.h"
#include "text/Letter.h"

namespace lettrix::query {
namespace {

bool isLowerLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// A run of letters every word holds, and whether it ends every word.
struct PlannedRun {
    std::string letters;
    bool endsWord = false;
};

// The longest run of letters that every word the grid takes holds, in
// either case: position locks at neighbouring places (from the start, or
// locked to the end, from the end alike, the last of them then ending the
// word when it is at the end's place), or the relative locks' pattern.
PlannedRun gridRun(const SearchCriteria& criteria) {
    PlannedRun longest;
    const auto keep = [&](const std::string& run, int lastPosition) {
        if (run.size() > longest.letters.size())
            longest = {run, criteria.lockToEnd && lastPosition == criteria.endSpan};
    };
    std::vector<LetterAtPosition> locks = criteria.positionLocks;
    std::sort(locks.begin(), locks.end(), [](const LetterAtPosition& a, const LetterAtPosition& b) {
        return a.position < b.position;
    });
    std::string run;
    int lastPosition = 0;
    for (std::size_t i = 0; i < locks.size(); ++i) {
        const char letter = text::lowerCased(locks[i].letter);
        if (!isLowerLetter(letter) || (i > 0 && locks[i].position != locks[i - 1].position + 1)) {
            keep(run, lastPosition);
            run.clear();
        }
        if (isLowerLetter(letter)) {
            run += letter;
            lastPosition = locks[i].position;
        }
    }
    keep(run, lastPosition);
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
        if (bounded && letters > longest.letters.size()) longest = {relative, false};
    }
    return longest;
}

// The run a scan seeks: the longest its patterns or its grid require, one
// that ends every word rather than another as long.
PlannedRun queryRun(const std::vector<Pattern>& patterns, const SearchCriteria& criteria) {
    PlannedRun planned{requiredRunOf(patterns), false};
    for (const Pattern& pattern : patterns)
        if (std::string ending = pattern.endingRun();
            ending.size() >= 2 && ending.size() >= planned.letters.size())
            planned = {std::move(ending), true};
    if (PlannedRun fromGrid = gridRun(criteria);
        fromGrid.letters.size() > planned.letters.size() ||
        (fromGrid.endsWord && fromGrid.letters.size() == planned.letters.size()))
        planned = std::move(fromGrid);
    return planned;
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
    PlannedRun run = queryRun(filter_.patterns(), grid_.criteria);
    WordLengths lengths{matcher_.shortest(), matcher_.longest()};
    for (const Pattern& pattern : filter_.patterns()) {
        lengths.shortest = std::max(lengths.shortest, pattern.minLength());
        lengths.longest = std::min(lengths.longest, pattern.maxLength());
    }
    // A run of one letter is not sought (finderOf).
    const bool runEndsWord = run.endsWord && run.letters.size() >= 2;
    return {stretch_, std::move(run.letters), rarestAnchor(anchors),
            lengths,  matcher_.letterNeeds(), runEndsWord};
}

bool CompiledQuery::passesNamedCriteria(std::string_view spelling) const {
    if (enumeration_ && !enumeration_->matches(spelling)) return false;
    for (const auto& filter : namedFilters_)
        if (!filter->matches(spelling)) return false;
    return true;
}

bool CompiledQuery::gridHasCriterion() const noexcept {
    return lettrix::gridHasCriterion(grid_.slots, prepared_.options);
}

bool CompiledQuery::hasCriterion() const noexcept {
    return gridHasCriterion() || !filter_.empty() || commonLimit_ || enumeration_ ||
           !namedFilters_.empty() || source_.withinPath;
}

}  // namespace lettrix::query
