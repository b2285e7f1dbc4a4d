#include "ScanWords.h"

#include <algorithm>

namespace lettrix {
namespace {

// Visits positions first..last of `source`, a 1-based list reached through
// `wordAt`, and keeps what the matcher accepts.
template <typename WordAt>
std::vector<std::string_view> scanPositions(int first, int last, const WordMatcher& matcher,
                                            WordAt wordAt) {
    std::vector<std::string_view> found;
    for (int position = first; position <= last; ++position) {
        const std::string_view word = wordAt(position);
        if (matcher.matches(word)) found.push_back(word);
    }
    return found;
}

}  // namespace

std::vector<std::string_view> findWords(const ScanRange& range, const WordList& words,
                                        const std::vector<std::string>& previousSet,
                                        const WordMatcher& matcher) {
    if (range.source == ScanSource::PreviousSet) {
        const int last = std::min(range.last, static_cast<int>(previousSet.size()));
        return scanPositions(std::max(range.first, 1), last, matcher, [&](int position) {
            return std::string_view(previousSet[static_cast<std::size_t>(position - 1)]);
        });
    }
    const int last = std::min(range.last, words.count());
    return scanPositions(std::max(range.first, 0), last, matcher,
                         [&](int position) { return words[position]; });
}

}  // namespace lettrix
