#pragma once

#include <filesystem>
#include <string_view>

#include "lexicon/Lexicon.h"

namespace lettrix::lexicon {

// The lexicon of a program: the commonness levels beside the program
// (commonness.txt in `programDirectory`) and the WordNet database where it
// is installed. Both programs open theirs through this one rule.
Lexicon lexiconBeside(const std::filesystem::path& programDirectory,
                      Lexicon::OnFailure onFailure = {});

// Whether WordNet knows a word: it has a definition for it. False without
// the database.
bool knownToWordNet(Lexicon& lexicon, std::string_view word);

// The level of a word as shown: its own; for a phrase, or a hyphenated
// word the levels lack, its rarest word's.
int spellingLevel(Lexicon& lexicon, std::string_view word);

}  // namespace lettrix::lexicon
