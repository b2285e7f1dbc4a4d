#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/Lexicon.h"

namespace lettrix::ui {

// Senses shown per part of speech when the pointer rests on a word.
inline constexpr std::size_t kSensesShown = 3;

// What the results view tells about a word, one line each: its commonness in
// words ("Commonness: everyday") when the levels list it, then one line per
// part of speech with WordNet's senses, "(n.) gloss one; gloss two". Empty
// when there is neither.
std::vector<std::string> wordInfoLines(int level,
                                       const std::vector<lexicon::PartDefinitions>& parts);

// The same for `word`, looked up in either source; a missing one adds nothing.
std::vector<std::string> wordInfoLines(lexicon::Lexicon& lexicon, std::string_view word);

}  // namespace lettrix::ui
