#pragma once

#include <string>
#include <string_view>

#include "search/SearchCriteria.h"
#include "text/Language.h"

namespace lettrix::query {

// One slot of the grid as a line of text writes it, "N=L[:FLAGS]": slot N
// (1 to 12) holds the letter L, as the window's grid would hold it (an
// upper-case letter or a blank, and its check boxes).
struct SlotText {
    int number = 0;  // 1 to 12 once read, even when the rest is wrong
    SlotEntry entry;
    std::string error;  // one line, "" when the text is a slot

    bool ok() const noexcept { return error.empty(); }
};

// The letter is folded as `language` writes it. `option` names the text in
// the error lines ("--slot").
SlotText readSlot(std::string_view text, const text::Language& language, std::string_view option);

}  // namespace lettrix::query
