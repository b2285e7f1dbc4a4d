#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "RunLimits.h"
#include "WordList.h"
#include "WordMatcher.h"
#include "WordSignatures.h"

namespace lettrix {

// The words a run has found: results[0 .. foundCount) in the order found.
// Entries past foundCount may hold words of an earlier run; nothing reads
// them. The same vector is the previous set that a search within it scans.
struct FoundWords {
    std::vector<std::string> results;
    int foundCount = 0;
};

// Called for every word found, with foundCount already counting it.
using FoundWordHook = std::function<void(std::string_view word, int foundCount)>;

enum class ScanEnd { Finished, LimitReached };

// Tests positions first..last (inclusive) of the word list with the
// matcher; position 0 is the empty word, positions past the end are not
// visited. A run that must yield between words scans its range in pieces,
// one call per piece, with the same FoundWords.
ScanEnd scanWordList(const WordList& words, const WordSignatures& signatures,
                     const WordMatcher& matcher, int first, int last, FoundWords& found,
                     const FoundWordHook& onFound = {});

// Tests positions first..last (1-based, inclusive) of found.results itself,
// the previous set. The set is filtered in place: the word at position i is
// read before a word found can be stored there, since foundCount never
// exceeds i. Set foundCount to 0 before the first piece.
ScanEnd scanPreviousSet(const WordMatcher& matcher, int first, int last, FoundWords& found,
                        const FoundWordHook& onFound = {});

// Words actually stored: foundCount, or kResultLimit - 1 after the limit.
int storedCount(const FoundWords& found) noexcept;

// Drops the entries past the stored words once a run is over.
void trimToFound(FoundWords& found);

}  // namespace lettrix
