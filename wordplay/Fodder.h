#pragma once

#include <string>
#include <string_view>

namespace lettrix::wordplay {

// Anagram fodder with letters taken out and added, for "X without Y" and
// "X with Y" clues: either the letters to rearrange or why there are none.
struct FodderAdjust {
    std::string letters;
    std::string error;

    bool ok() const noexcept { return error.empty(); }
};

// The fodder's own characters are kept (a ? blank tile too) but for those
// `minus` takes out, one each; `plus` is added at the end. Every letter of
// `minus` must be in the fodder.
FodderAdjust adjustFodder(std::string_view fodder, std::string_view minus, std::string_view plus);

}  // namespace lettrix::wordplay
