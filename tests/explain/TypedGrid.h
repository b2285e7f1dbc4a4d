/*
 * Parses typed slot strings into slot entries and compiles them with the length and options of the
 * same case. compileGrid runs slotsOf first, then prepareOptions, then compileCriteria, which
 * takes the prepared options and not the typed ones. The prepared options are returned beside the
 * criteria because a query may need both.
 */
#pragma once

// Grids written as the command line's --slot values ("1=s:pos", "3=e:not"),
// for tables of cases.

#include <string>
#include <utility>
#include <vector>

#include "search/CriteriaCompiler.h"

namespace lettrix::testing {

struct TypedGrid {
    TypedGrid(std::vector<std::string> typedSlots, std::string typedLength, bool isShorter = false,
              bool isLonger = false, bool lockToEnd = false)
        : slots(std::move(typedSlots)),
          length(std::move(typedLength)),
          shorter(isShorter),
          longer(isLonger),
          toEnd(lockToEnd) {}

    std::vector<std::string> slots;  // "K=TEXT[:pos][:rel][:not]"
    std::string length;
    bool shorter = false;
    bool longer = false;
    bool toEnd = false;
};

// A slot typed twice keeps its last entry, as the text and all three flags are assigned anew.
inline SlotEntries slotsOf(const std::vector<std::string>& typed) {
    SlotEntries slots;
    for (const std::string& entry : typed) {
        const std::size_t equals = entry.find('=');
        // Typed numbers start at 1: "3=e:not" fills slots[2] with the text e and sets notFlag
        // alone. std::stoi throws when no number leads the entry.
        SlotEntry& slot = slots[std::stoi(entry.substr(0, equals)) - 1];
        std::string rest = entry.substr(equals + 1);
        const std::size_t colon = rest.find(':');
        slot.letterText = rest.substr(0, colon);
        // Keeps the leading colon, which the searches below look for, so flags may come in any
        // order; "1=s" has none.
        const std::string flags = colon == std::string::npos ? "" : rest.substr(colon);
        slot.positionLockFlag = flags.find(":pos") != std::string::npos;
        slot.relativeLockFlag = flags.find(":rel") != std::string::npos;
        slot.notFlag = flags.find(":not") != std::string::npos;
    }
    return slots;
}

// The grid as a GO run prepares and compiles it.
struct PreparedGrid {
    PreparedOptions prepared;
    CompiledCriteria compiled;
};

inline PreparedGrid compileGrid(const TypedGrid& entry) {
    const SlotEntries slots = slotsOf(entry.slots);
    SearchOptions options;
    options.lengthText = entry.length;
    options.includeShorter = entry.shorter;
    options.includeLonger = entry.longer;
    options.lockToEnd = entry.toEnd;
    PreparedGrid grid;
    grid.prepared = prepareOptions(slots, options);
    grid.compiled = compileCriteria(slots, grid.prepared.options);
    return grid;
}

}  // namespace lettrix::testing
