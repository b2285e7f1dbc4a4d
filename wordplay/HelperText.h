#pragma once

#include <string>

#include "wordplay/WordplayRequest.h"

namespace lettrix::wordplay {

// The helpers that work on a text, each named by the option that gives it.
enum class TextHelper { Hidden, Alternate, Deletion, SoundsLike, Cryptic };

// Records `text` as the helper's in `request`, or returns one line saying
// why it cannot be worked on: it holds no letters, or more than a clue
// ever has (every word of the list is sought in a helper's text, and a
// clue's words are read in every combination).
std::string setHelperText(WordplayRequest& request, TextHelper helper, const std::string& text);

}  // namespace lettrix::wordplay
