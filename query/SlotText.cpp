#include "cli/SlotOption.h"

#include <algorithm>
#include <string_view>

#include "cli/FindArguments.h"
#include "cli/LanguageOption.h"
#include "cli/OptionRules.h"
#include "text/Letter.h"

namespace lettrix::cli {
namespace {

// "N" of --slot N=L: a slot number 1 to 12, or -1.
int slotNumber(std::string_view text) {
    constexpr auto kSlots = static_cast<std::size_t>(kSlotCount);
    const std::optional<std::size_t> number = wholeNumber(text, kSlots + 1);
    return number && *number >= 1 && *number <= kSlots ? static_cast<int>(*number) : -1;
}

// The slot's text as the window would hold it: an upper-case letter, or a
// single blank for a blank slot. Empty when `text` is neither.
std::string slotText(std::string_view text) {
    if (text.size() != 1) return {};
    const char c = text.front();
    if (c == ' ' || c == '_') return " ";
    if (text::isLetter(c)) return std::string(1, text::upperCased(c));
    if (c == text::kEnye) return std::string(1, c);  // --lang es: ñ, a letter of its own
    return {};
}

std::string slotError(int number, const std::string& what) {
    return "--slot " + std::to_string(number) + ": " + what;
}

std::string applyFlags(SlotEntry& slot, int number, std::string_view flags) {
    for (;;) {
        const std::size_t comma = flags.find(',');
        const std::string_view flag = flags.substr(0, comma);
        if (flag == "pos")
            slot.positionLockFlag = true;
        else if (flag == "rel")
            slot.relativeLockFlag = true;
        else if (flag == "not")
            slot.notFlag = true;
        else
            return slotError(number, "unknown flag '" + std::string(flag) +
                                         "' (the flags are pos, rel and not)");
        if (comma == std::string_view::npos) break;
        flags.remove_prefix(comma + 1);
    }
    // The window's check boxes keep the relative lock apart from the others.
    if (slot.relativeLockFlag && (slot.notFlag || slot.positionLockFlag))
        return slotError(number, "the relative lock (rel) cannot be combined with pos or not");
    return {};
}

}  // namespace

std::string applySlot(FindArguments& a, const std::string& v) {
    const std::size_t equals = v.find('=');
    if (equals == std::string::npos)
        return "--slot '" + v + "': expected N=L[:FLAGS], for example 3=e:pos";
    const int number = slotNumber(std::string_view(v).substr(0, equals));
    if (number < 0) return "--slot '" + v + "': the slot number must be 1 to 12";
    if (a.slotGiven[number - 1]) return slotError(number, "slot given twice");

    const std::string_view rest = std::string_view(v).substr(equals + 1);
    const std::size_t colon = rest.find(':');
    SlotEntry slot;
    slot.letterText = slotText(queryLetters(a, rest.substr(0, colon)));
    if (slot.letterText.empty())
        return slotError(number, std::string("'")
                                     .append(rest.substr(0, colon))
                                     .append("' is not a letter a-z (a blank slot is ' ' or _)"));
    if (colon != std::string_view::npos)
        if (std::string error = applyFlags(slot, number, rest.substr(colon + 1)); !error.empty())
            return error;
    a.slots[number - 1] = slot;
    a.slotGiven[number - 1] = true;
    return {};
}

}  // namespace lettrix::cli
