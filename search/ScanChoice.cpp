#include "search/ScanChoice.h"

#include "text/Letter.h"
#include "wordlist/LetterCase.h"

namespace lettrix {
namespace {

// Letter number 1..26 of the first slot's letter, or 0 when it holds none.
int firstSlotLetter(const SlotEntry& slot) {
    if (slot.letterText.empty()) return 0;
    const char c = lowerCased(slot.letterText.front());
    return text::isSmallLetter(c) ? LetterIndex::entryOf(c) : 0;
}

// One letter's stretch: from its first word up to and including the first
// word of the next letter, which then fails the position lock. The index
// stops advancing at the first letter that begins no word and leaves 0 in
// every later entry; trusting such a 0 would scan nothing (or only the
// empty word) and silently lose every word of the letter, so a missing
// start scans the whole list and a missing end runs to the end of it.
//
// Words found match whatever their case, and in byte order the words that
// begin with a capital stand before every lower-case one, outside the
// stretch: when the list holds any of the letter's capital, the whole list
// is scanned.
ScanRange letterStretch(const LetterIndex& index, int letter, int wordCount) {
    if (index.hasCapitalInitial(letter)) return {ScanSource::WordList, 1, wordCount};
    const int first = index[letter];
    if (first <= 0) return {ScanSource::WordList, 1, wordCount};
    const int next = index[letter + 1];
    return {ScanSource::WordList, first, next >= first ? next : wordCount};
}

}  // namespace

int stretchLetter(const SlotEntries& slots, const SearchOptions& options) {
    // The compile cleared the flags of a blank slot, so a position-locked
    // first slot holds a letter, and every word found begins with it.
    const SlotEntry& first = slots[0];
    const int letter = firstSlotLetter(first);
    return !options.lockToEnd && first.positionLockFlag && !first.notFlag ? letter : 0;
}

ScanRange chooseScan(const SlotEntries& slots, const SearchOptions& options,
                     const LetterIndex& index, int wordCount, int previousCount) {
    if (options.searchWithinSet) return {ScanSource::PreviousSet, 1, previousCount};
    if (const int letter = stretchLetter(slots, options); letter > 0)
        return letterStretch(index, letter, wordCount);
    return {ScanSource::WordList, 1, wordCount};
}

}  // namespace lettrix
