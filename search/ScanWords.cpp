/*
 * Collects the words a matcher accepts over a range, without window, progress or limit. One scan
 * routine serves both sources: only the position count and the way a position becomes a word
 * differ.
 */
#include "ScanWords.h"

#include "WordScan.h"

namespace lettrix {

std::vector<std::string_view> findWords(const ScanRange& range, const WordList& words,
                                        const std::vector<std::string>& previousSet,
                                        const WordMatcher& matcher) {
    std::vector<std::string_view> found;
    const auto keep = [&](std::string_view word) {
        found.push_back(word);
        return true;
    };
    const auto accept = [&](std::string_view word, int) { return matcher.matches(word); };
    // Neither this nor keep returns false, so no callback ends the scan early.
    const auto onward = [](int) { return true; };
    if (range.source == ScanSource::PreviousSet) {
        scanPositions(
            range, static_cast<int>(previousSet.size()),
            [&](int i) { return std::string_view(previousSet[static_cast<std::size_t>(i - 1)]); },
            accept, keep, onward);
    } else {
        // No shift by one here: position 1 is words[1].
        scanPositions(
            range, words.count(), [&](int i) { return words[i]; }, accept, keep, onward);
    }
    return found;
}

}  // namespace lettrix
