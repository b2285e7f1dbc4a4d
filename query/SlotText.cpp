#include "query/SlotText.h"

#include "query/WholeNumber.h"
#include "text/Fold.h"
#include "text/Letter.h"

namespace lettrix::query {
namespace {

// "N" of N=L: a slot number 1 to 12, or 0.
int slotNumber(std::string_view text) {
    constexpr auto kSlots = static_cast<std::size_t>(kSlotCount);
    const std::optional<std::size_t> number = wholeNumber(text, kSlots + 1);
    return number && *number >= 1 && *number <= kSlots ? static_cast<int>(*number) : 0;
}

// The slot's text as the window would hold it: an upper-case letter, or a
// single blank for a blank slot. Empty when `text` is neither.
std::string slotLetter(std::string_view text) {
    if (text.size() != 1) return {};
    const char c = text.front();
    if (c == ' ' || c == '_') return " ";
    if (text::isLetter(c)) return std::string(1, text::upperCased(c));
    if (c == text::kEnye) return std::string(1, c);  // --lang es: ñ, a letter of its own
    return {};
}

// The flags' error, or "".
std::string readFlags(SlotEntry& slot, std::string_view flags) {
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
            return "unknown flag '" + std::string(flag) + "' (the flags are pos, rel and not)";
        if (comma == std::string_view::npos) break;
        flags.remove_prefix(comma + 1);
    }
    // The window's check boxes keep the relative lock apart from the others.
    if (slot.relativeLockFlag && (slot.notFlag || slot.positionLockFlag))
        return "the relative lock (rel) cannot be combined with pos or not";
    return {};
}

}  // namespace

SlotText readSlot(std::string_view text, const text::Language& language, std::string_view option) {
    SlotText slot;
    const std::string whole = std::string(option) + " '" + std::string(text) + "': ";
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        slot.error = whole + "expected N=L[:FLAGS], for example 3=e:pos";
        return slot;
    }
    slot.number = slotNumber(text.substr(0, equals));
    if (slot.number == 0) {
        slot.error = whole + "the slot number must be 1 to 12";
        return slot;
    }
    const std::string named = std::string(option) + " " + std::to_string(slot.number) + ": ";
    const std::string_view rest = text.substr(equals + 1);
    const std::size_t colon = rest.find(':');
    slot.entry.letterText = slotLetter(text::lettersOf(rest.substr(0, colon), language));
    if (slot.entry.letterText.empty()) {
        slot.error = named + "'" + std::string(rest.substr(0, colon)) +
                     "' is not a letter a-z (a blank slot is ' ' or _)";
        return slot;
    }
    if (colon != std::string_view::npos)
        if (std::string error = readFlags(slot.entry, rest.substr(colon + 1)); !error.empty())
            slot.error = named + error;
    return slot;
}

}  // namespace lettrix::query
