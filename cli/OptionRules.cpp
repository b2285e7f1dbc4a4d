#include "cli/OptionRules.h"

#include <algorithm>

#include "cli/FindArguments.h"
#include "query/Quoted.h"
#include "query/WholeNumber.h"

namespace lettrix::cli {

std::string lengthValueError(const std::string& value) {
    // No regex: compiling one costs more than a short query's whole search.
    if (query::isDecimalNumber(value)) return {};
    return "--length " + query::quoted(value) + ": the length must be a number, such as 5";
}

std::string missingLockError(const FindArguments& arguments) {
    const SearchOptions& options = arguments.options;
    // A position lock on a blank slot is none: the compile clears it. A NOT
    // slot with a position lock counts, as it sets the span to the end.
    const bool positionLock = std::any_of(
        arguments.slots.begin(), arguments.slots.end(),
        [](const SlotEntry& slot) { return slot.positionLockFlag && slot.letterText != " "; });
    if (options.lockToEnd && !positionLock)
        return "--end needs a position lock: a --slot with the flag pos";
    return {};
}

}  // namespace lettrix::cli
