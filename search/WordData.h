#pragma once

#include <optional>

#include "search/WordSignatures.h"
#include "text/Language.h"
#include "wordlist/LetterIndex.h"
#include "wordlist/ListLetters.h"
#include "wordlist/WordList.h"

namespace lettrix {

// The word list and what is derived from it: the letter index, built with
// the list, and the per-word data the matcher uses, built when a scan of the
// list first needs it. Start-up does not wait for the per-word data: it
// costs as much as reading the list, and a session may end before its first
// search.
struct WordData {
    WordList words;
    LetterIndex index;
    // The language of the words. In English a word's letters are its
    // spelling; in another language the letters of each word (Fold.h) are
    // kept beside the list, and the index and the per-word data are theirs.
    text::Language language = text::english();

    // The letters of the word at each position of `words`.
    const WordList& letters() const { return letters_ ? *letters_ : words; }

    // Builds the letter index from `words` and drops whatever was derived
    // from an earlier list: call it whenever `words` is replaced. The index
    // holds only for a list in ascending byte order; any other list gets an
    // empty one, which has no stretch for any letter, so that every run
    // scans the whole list.
    void buildIndexes() {
        letters_.reset();
        if (!language.english()) letters_ = lettersOf(words, language);
        index = letters().inOrder() ? LetterIndex(letters()) : LetterIndex();
        signatures_.reset();
    }

    // The per-word data of `words`, one entry per position.
    const WordSignatures& signatures() const {
        if (!signatures_) signatures_.emplace(letters());
        return *signatures_;
    }

  private:
    std::optional<WordList> letters_;
    mutable std::optional<WordSignatures> signatures_;
};

}  // namespace lettrix
