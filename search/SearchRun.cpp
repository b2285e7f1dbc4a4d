/*
 * Carries a GO run from the click to the idle window: corrects the options, compiles the criteria,
 * chooses the positions, stores the matches and restores the controls. The scan lets the window
 * handle events at its progress points, so a click can nest inside a run; it clears
 * state_.searching, which the scan's callbacks return to end the outer run. state_.results is both
 * the output and, for a run within the previous set, the input, so that input is recorded before
 * scanning.
 */
#include "search/SearchRun.h"

#include <algorithm>

#include "search/CriteriaCompiler.h"
#include "search/RunScan.h"
#include "search/WordMatcher.h"
#include "search/WordScan.h"

namespace lettrix {

std::string SearchRun::limitMessage(int resultLimit) {
    // The number is written with a leading blank where its sign would stand.
    return "Words exceeded  " + std::to_string(resultLimit) +
           "; please use a more limiting criteria.";
}

void SearchRun::click() {
    output_.hideResultView();
    // The flip tells the two captions apart: a nested click finds true, turns it false and takes
    // the stop branch. The interrupted run then unwinds through its own endOfRun and closingSteps.
    state_.searching = !state_.searching;
    if (!state_.searching) {
        stop();
        closingSteps();
        return;
    }
    if (!hasCriterion()) {
        window_.showMessage(kNoCriterionMessage);
        state_.searching = false;
        return;
    }
    run();
}

void SearchRun::stop() {
    window_.setButtonCaption("GO");
    window_.setButtonColour(state_.goColour);
    output_.showResultView();
    window_.setIdleControlsVisible(true);
}

bool SearchRun::hasCriterion() const {
    return gridHasCriterion(window_.readSlots(), window_.readOptions());
}

void SearchRun::run() {
    state_.makeRoom();
    window_.setWithinSetEnabled(false);
    const WordMatcher matcher = startRun();
    // Read again after startRun, which wrote corrections and cleared flags in the window; the
    // choice of range relies on those final values.
    const SearchOptions options = window_.readOptions();
    const ScanRange range = chooseScan(window_.readSlots(), options, data_.index,
                                       data_.words.count(), state_.previousCount);
    // Must stand between startRun, which creates lastRun, and scan, which may overwrite the set
    // being copied.
    recordScan(range);
    scan(range, matcher);
    endOfRun();
    closingSteps();
}

WordMatcher SearchRun::startRun() {
    const PreparedOptions prepared = prepareOptions(window_.readSlots(), window_.readOptions());
    window_.applyPreparedOptions(prepared);
    window_.setButtonCaption("Stop");
    window_.setButtonColour(kStopColour);
    window_.setIdleControlsVisible(false);

    // The controls are disabled before they are read; nothing processes
    // events until the scan, so the user sees them all go grey at once.
    window_.setCriteriaEnabled(false);
    const CompiledCriteria compiled = compileCriteria(window_.readSlots(), prepared.options);
    for (int k = 0; k < kSlotCount; ++k)
        if (compiled.flagsCleared[k]) window_.clearSlotFlags(k);
    output_.clearResultView();
    // Only foundCount restarts; previousCount keeps the size of the earlier set, which the range
    // and the percentage still need.
    state_.foundCount = 0;
    state_.lastRun = RunRecord{compiled, {}, prepared, {}};
    return WordMatcher(compiled.criteria);
}

// A run within the set filters it in place: what it scanned is kept first.
void SearchRun::recordScan(const ScanRange& range) {
    state_.lastRun->range = range;
    if (range.source != ScanSource::PreviousSet) return;
    // After a limit stop previousCount equals resultLimit, one more than the words stored: 178000
    // against 177999 entries. The smaller number keeps the copy inside results.
    const auto count = std::min(static_cast<std::size_t>(std::max(state_.previousCount, 0)),
                                state_.results.size());
    state_.lastRun->searchedSet.assign(state_.results.begin(),
                                       state_.results.begin() + static_cast<std::ptrdiff_t>(count));
}

void SearchRun::scan(const ScanRange& range, const WordMatcher& matcher) {
    const auto checkpoint = [&](int position) {
        progressPoint(range, position);
        return state_.searching;
    };
    const auto store = [&](std::string_view word) {
        storeFound(word);
        return state_.searching;
    };
    const auto signatures = [this]() -> const WordSignatures& { return data_.signatures(); };
    // The criteria match each word's letters; the word found is its spelling.
    scanRun(range, data_.words, data_.letters(), data_.language, signatures, state_.results,
            matcher, store, checkpoint);
}

void SearchRun::progressPoint(const ScanRange& range, int position) {
    const int total =
        range.source == ScanSource::PreviousSet ? state_.previousCount : kProgressTotal;
    // Position 86000 of the list gives 8600000 / 173000, shown as 49. The product is formed in
    // long long so that a large position cannot overflow int.
    output_.showProgress(static_cast<int>(static_cast<long long>(position) * 100 / total),
                         state_.foundCount);
    output_.drawNotHeader();
    // Comes last, so the checkpoint reads state_.searching just after any click has been handled.
    window_.processPendingEvents();
}

void SearchRun::storeFound(std::string_view word) {
    // Counted before storing, so the word that reaches the limit is counted and displayed but not
    // stored.
    ++state_.foundCount;
    output_.appendFoundWord(word, state_.foundCount);
    if (state_.foundCount < state_.resultLimit) {
        // Within a set the word may already stand in its own place.
        std::string& slot = state_.results[static_cast<std::size_t>(state_.foundCount - 1)];
        // Matches never outnumber the positions read, so writing stays at or behind reading: if
        // word 5 is the third match, it goes to results[2].
        if (slot.data() != word.data()) slot.assign(word);
    } else {
        limitStop();
    }
}

void SearchRun::limitStop() {
    state_.searching = false;
    window_.showMessage(limitMessage(state_.resultLimit));
    window_.setCriteriaEnabled(true);
    showEndState();
}

void SearchRun::endOfRun() {
    // Below the live display limit the view already holds every word found.
    if (state_.foundCount >= kLiveDisplayLimit)
        output_.showAllResults(state_.results, std::min(state_.foundCount, state_.resultLimit - 1));
    showEndState();
    window_.setButtonColour(state_.goColour);
}

void SearchRun::showEndState() {
    output_.showFoundCount(state_.foundCount);
    window_.untickWithinSet();
    output_.drawNotHeader();
    output_.showResultView();
    window_.setIdleControlsVisible(true);
    window_.setButtonCaption("GO");
    state_.searching = false;
}

void SearchRun::closingSteps() {
    state_.previousCount = state_.foundCount;
    // Offered from 11 words up. At the limit the set is incomplete, so it is not offered.
    const bool offerSet = state_.foundCount > 10 && state_.foundCount < state_.resultLimit;
    window_.setWithinSetEnabled(offerSet);
    if (offerSet) window_.setWithinSetShown();
    window_.setCriteriaEnabled(true);
}

}  // namespace lettrix
