#pragma once

namespace lettrix {

// A run stores at most kResultLimit - 1 words; the word that would bring the
// count to kResultLimit stops it instead.
inline constexpr int kResultLimit = 178000;
// Words found while fewer than this are counted go into the view one by one.
inline constexpr int kLiveDisplayLimit = 200;
// A scan redraws its progress and yields to the window this often.
inline constexpr int kProgressInterval = 1000;
// Fixed divisor of a word-list scan's percentage, whatever the list's size.
inline constexpr int kProgressTotal = 173000;

}  // namespace lettrix
