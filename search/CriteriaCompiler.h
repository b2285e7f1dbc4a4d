#pragma once

#include <array>

#include "search/SearchCriteria.h"

namespace lettrix {

// Options corrected at the start of a run, and what the window must show.
struct PreparedOptions {
    SearchOptions options;          // with the corrections applied
    bool lengthTextSetTo2 = false;  // write "2" into the length box
    bool lockToEndCleared = false;  // untick "Lock positions to end of word"
};

// Slots and criteria after the compile, and what the window must show.
struct CompiledCriteria {
    SearchCriteria criteria;
    SlotEntries slots;  // with the flags of blank slots cleared
    // Slots whose three flags must be cleared in the window (blank slots).
    std::array<bool, kSlotCount> flagsCleared{};
};

// Numeric value of the length text: blanks, tabs and line feeds anywhere are
// skipped, then an optional sign, digits, and an optional "." with digits;
// no number gives 0. Values beyond double come back as +/-infinity.
double lengthTextValue(const std::string& text);

// The letter a slot stands for: the first character of its text, lower-cased;
// '\0' for an empty text. Outside a..z the slot counts as blank.
char slotLetter(const SlotEntry& slot);

PreparedOptions prepareOptions(const SlotEntries& slots, const SearchOptions& options);

// Compiles slots and (prepared) options into criteria.
CompiledCriteria compileCriteria(const SlotEntries& slots, const SearchOptions& options);

// GO's check that the grid asks something: a slot or the length box holds text.
bool gridHasCriterion(const SlotEntries& slots, const SearchOptions& options);

}  // namespace lettrix
