#include "ScanWords.h"

#include <algorithm>

namespace lettrix {
namespace {

// Counts a word found and stores it at position foundCount, or reports the
// limit. `store` puts the word into the slot it is given.
template <typename Store>
bool keep(std::string_view word, FoundWords& found, const FoundWordHook& onFound, Store store) {
    ++found.foundCount;
    if (onFound) onFound(word, found.foundCount);
    if (found.foundCount >= kResultLimit) return false;
    const auto slot = static_cast<std::size_t>(found.foundCount - 1);
    if (found.results.size() <= slot) found.results.resize(slot + 1);
    store(found.results[slot]);
    return true;
}

}  // namespace

ScanEnd scanWordList(const WordList& words, const WordSignatures& signatures,
                     const WordMatcher& matcher, int first, int last, FoundWords& found,
                     const FoundWordHook& onFound) {
    first = std::max(first, 0);
    last = std::min({last, words.count(), signatures.count()});
    for (int position = first; position <= last; ++position) {
        const std::string_view word = words[position];
        if (!matcher.matches(word, signatures[position])) continue;
        if (!keep(word, found, onFound, [word](std::string& slot) { slot.assign(word); }))
            return ScanEnd::LimitReached;
    }
    return ScanEnd::Finished;
}

ScanEnd scanPreviousSet(const WordMatcher& matcher, int first, int last, FoundWords& found,
                        const FoundWordHook& onFound) {
    first = std::max(first, 1);
    last = std::min(last, static_cast<int>(found.results.size()));
    for (int position = first; position <= last; ++position) {
        std::string& word = found.results[static_cast<std::size_t>(position - 1)];
        if (!matcher.matches(word)) continue;
        // Storing may grow nothing here: foundCount < position <= size.
        const auto moveInto = [&word](std::string& slot) {
            if (&slot != &word) slot = std::move(word);
        };
        if (!keep(word, found, onFound, moveInto)) return ScanEnd::LimitReached;
    }
    return ScanEnd::Finished;
}

int storedCount(const FoundWords& found) noexcept {
    return std::min(found.foundCount, kResultLimit - 1);
}

void trimToFound(FoundWords& found) {
    const auto stored = static_cast<std::size_t>(storedCount(found));
    if (found.results.size() > stored) found.results.resize(stored);
}

}  // namespace lettrix
