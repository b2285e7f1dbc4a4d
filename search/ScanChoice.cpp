#include "ScanChoice.h"

namespace lettrix {

ScanRange chooseScan(const SlotEntries& slots, const SearchOptions& options,
                     const LetterIndex& index, int wordCount, int previousCount) {
    if (options.searchWithinSet) return {ScanSource::PreviousSet, 1, previousCount};

    const SlotEntry& first = slots[0];
    if (!options.lockToEnd && first.positionLockFlag && !first.notFlag) {
        // The compile cleared the flags of a blank slot, so slot 0 holds a
        // letter here. The stretch ends on the first word of the next
        // letter, which then fails the position lock.
        const char c = first.letterText.empty() ? '\0' : first.letterText[0];
        const int letter = LetterIndex::entryOf(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (letter >= 1 && letter <= 26)
            return {ScanSource::WordList, index[letter], index[letter + 1]};
    }
    return {ScanSource::WordList, 1, wordCount};
}

}  // namespace lettrix
