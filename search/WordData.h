#pragma once

#include "LetterIndex.h"
#include "WordList.h"
#include "WordSignatures.h"

namespace lettrix {

// The word list and what start-up derives from it once: the letter index and
// the per-word data the matcher uses. Nothing changes it after start-up.
struct WordData {
    WordList words;
    LetterIndex index;
    WordSignatures signatures;

    // Builds the index and the per-word data from `words`.
    void buildIndexes() {
        index = LetterIndex(words);
        signatures = WordSignatures(words);
    }
};

}  // namespace lettrix
