#pragma once

#include <optional>

#include "LetterIndex.h"
#include "WordList.h"
#include "WordSignatures.h"

namespace lettrix {

// The word list and what is derived from it: the letter index, built with
// the list, and the per-word data the matcher uses, built when a scan of the
// list first needs it. Start-up does not wait for the per-word data: it
// costs as much as reading the list, and a session may end before its first
// search.
struct WordData {
    WordList words;
    LetterIndex index;

    // Builds the letter index from `words` and drops whatever was derived
    // from an earlier list: call it whenever `words` is replaced. The index
    // holds only for a list in ascending byte order; any other list gets an
    // empty one, which has no stretch for any letter, so that every run
    // scans the whole list.
    void buildIndexes() {
        index = words.inOrder() ? LetterIndex(words) : LetterIndex();
        signatures_.reset();
    }

    // The per-word data of `words`, one entry per position.
    const WordSignatures& signatures() const {
        if (!signatures_) signatures_.emplace(words);
        return *signatures_;
    }

  private:
    mutable std::optional<WordSignatures> signatures_;
};

}  // namespace lettrix
