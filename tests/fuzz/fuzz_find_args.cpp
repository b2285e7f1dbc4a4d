// Arbitrary bytes as the command line of lettrix-find: NUL bytes separate
// the arguments. Parsing must never throw or crash, and what it accepts must
// be what the window itself could hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FindArguments.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    if (size == 0) args.clear();

    const lettrix::cli::FindArgumentsResult result = lettrix::cli::parseFindArguments(args);
    if (!result.ok()) return 0;
    const lettrix::cli::FindArguments& a = result.arguments;
    for (int k = 0; k < lettrix::kSlotCount; ++k) {
        const std::string& text = a.slots[static_cast<std::size_t>(k)].letterText;
        // The slot grid holds one upper-case letter or a single blank.
        if (!text.empty() &&
            !(text.size() == 1 && (text == " " || (text[0] >= 'A' && text[0] <= 'Z'))))
            std::abort();
        if (!a.slotGiven[static_cast<std::size_t>(k)] && !text.empty()) std::abort();
        // The window's check boxes keep the relative lock apart from the others.
        const lettrix::SlotEntry& slot = a.slots[static_cast<std::size_t>(k)];
        if (slot.relativeLockFlag && (slot.notFlag || slot.positionLockFlag)) std::abort();
    }
    if (a.withinPath.has_value() != a.options.searchWithinSet) std::abort();
    (void)a.hasCriterion();
    return 0;
}
