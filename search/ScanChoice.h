#pragma once

#include "search/SearchCriteria.h"
#include "wordlist/LetterIndex.h"

namespace lettrix {

enum class ScanSource { WordList, PreviousSet };

// The positions a run visits, first..last inclusive (empty when last < first).
struct ScanRange {
    ScanSource source = ScanSource::WordList;
    int first = 1;
    int last = 0;

    bool operator==(const ScanRange&) const = default;
};

// The letter (1 = a ... 26 = z) whose stretch of the word list a run scans,
// or 0 when it scans the whole list: the first slot is position-locked on a
// letter, without NOT and without the lock to the end of the word. Ignores
// searchWithinSet, which chooseScan tests first.
int stretchLetter(const SlotEntries& slots, const SearchOptions& options);

// Chooses the scan from the slots and options as they stand after the
// compile: the previous result set, one letter's stretch of the word list
// (including the first word of the next letter), or the whole list. A list
// where some word begins with the letter's capital is scanned whole.
ScanRange chooseScan(const SlotEntries& slots, const SearchOptions& options,
                     const LetterIndex& index, int wordCount, int previousCount);

}  // namespace lettrix
