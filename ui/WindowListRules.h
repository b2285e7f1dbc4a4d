#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "wordlist/WordListLoader.h"

namespace lettrix::ui {

// The longest line the window takes as a word, in bytes. The longest words
// and phrases of any dictionary are far shorter; a line longer than this is
// a file that is not a word list (a document, data on one line), whose
// "word" the results view could only lay out at great cost, megabytes of
// glyphs for one row.
inline constexpr std::size_t kLongestWindowWord = 255;

// How the list came: named at start-up (or wordm.txt), or dropped on the
// window, where a list is a replacement for the one in use.
enum class ListArrival { StartUp, Dropped };

// Adds to a loaded list the window's own refusals, with the reason in
// `load.error` as the word list's other limits give it: a line longer than
// kLongestWindowWord; and, for a dropped list, one with no words at all,
// which would leave nothing to search (the list in use stays instead). An
// empty wordm.txt at start-up is still taken: the window opens with no words.
void applyWindowListRules(const std::filesystem::path& file, ListArrival arrival,
                          WordListLoad& load);

}  // namespace lettrix::ui
