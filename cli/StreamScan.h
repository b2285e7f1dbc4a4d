#pragma once

#include <cstdint>
#include <string_view>

#include "FieldSplitter.h"
#include "WordList.h"

namespace lettrix::cli {

// What a scan of the word file's bytes saw besides the words found.
struct StreamedScan {
    // Fields after the first WordList::kCapacity, as loadWordList counts them.
    std::int64_t ignoredFields = 0;
};

// Follows the letter index's advancing expected letter word by word, as
// LetterIndex builds it over a loaded list.
class LetterAdvance {
  public:
    // The letter number (1 = a ... 26 = z) this word records, or 0.
    int record(std::string_view word) noexcept {
        if (found_ == 26 || word.empty() || word.front() != expected_) return 0;
        ++expected_;
        return ++found_;
    }

  private:
    char expected_ = 'a';
    int found_ = 0;
};

// Hands `found` the words that a run over the loaded list would find, in the
// same order, without loading it: the fields are read in place, exactly as
// loadWordList reads them, and each word that `accept` takes is passed on
// at once, as a view into `text`. `letter` is the stretch a
// run would scan (stretchLetter), 0 for the whole list. A stretch runs from
// the word that records its letter in the index through the word that
// records the next one; a letter the index never records makes the run scan
// the whole list, and so does this (no word has been passed on by then).
template <typename Accept, typename Found>
StreamedScan scanWordText(std::string_view text, int letter, const Accept& accept, Found&& found) {
    StreamedScan scan;
    LetterAdvance advance;
    bool inStretch = letter == 0;
    bool stretchFound = inStretch;
    bool pastStretch = false;
    int position = 0;
    forEachField(text, [&](std::string_view word) {
        if (position == WordList::kCapacity) {
            ++scan.ignoredFields;
            return;
        }
        ++position;
        if (pastStretch) return;
        const int recorded = letter > 0 ? advance.record(word) : 0;
        if (recorded > 0 && recorded == letter) inStretch = stretchFound = true;
        if (inStretch && accept(word)) found(word);
        if (recorded > 0 && recorded == letter + 1) pastStretch = true;
    });
    if (!stretchFound) scanWordText(text, 0, accept, found);
    return scan;
}

}  // namespace lettrix::cli
