#include "tools/ReversalSearch.h"

#include "search/RunLimits.h"

namespace lettrix {
namespace {

// Whatever ran while events were processed (even a search run that rebuilt
// the result list) must not leave the next store out of range.
void store(std::vector<std::string>& results, int count, std::string_view word) {
    const auto slot = static_cast<std::size_t>(count - 1);
    if (results.size() <= slot) results.resize(slot + 1);
    results[slot].assign(word);
}

int progressPercent(int position) {
    return static_cast<int>(static_cast<long long>(position) * 100 / kProgressTotal);
}

}  // namespace

std::vector<std::string> reversalWords(const WordList& words, const WordLookup& lookup) {
    ReversalTest isReversalWord(words, lookup);
    std::vector<std::string> found;
    for (int i = 1; i <= words.count(); ++i)
        if (isReversalWord(words[i])) found.emplace_back(words[i]);
    return found;
}

void runReversalSearch(const WordList& words, const WordLookup& lookup, RunState& state,
                       ResultOutput& output, RunWindow& window) {
    output.showResultView();
    state.lastRun.reset();  // the view no longer shows a GO run's words
    ReversalTest isReversalWord(words, lookup);
    int count = 0;
    for (int i = 1; i <= words.count(); ++i) {
        if (isReversalWord(words[i])) {
            ++count;
            store(state.results, count, words[i]);
            window.processPendingEvents();
        }
        // No "(NOT)" header follows and no events are processed here: this
        // command yields only after a hit.
        if (i % kProgressInterval == 0) output.showProgress(progressPercent(i), count);
    }
    output.showAllResults(state.results, count);
    state.previousCount = count;
    window.setWithinSetEnabled(true);
    window.setWithinSetShown();
}

}  // namespace lettrix
