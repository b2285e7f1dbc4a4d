#pragma once

#include <cstdint>
#include <string_view>

#include "FieldSplitter.h"
#include "WordFile.h"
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

// The words that a run over the loaded list would find, in the same order,
// found without loading it: the fields are read where they lie, exactly as
// loadWordList reads them, and each word that `accept` takes is handed to
// `found` at once, as a view that lives as long as the text it is read from.
//
// `letter` is the stretch a run would scan (stretchLetter), 0 for the whole
// list. A stretch runs from the word that records its letter in the letter
// index through the word that records the next one; a letter the index
// never records makes the run scan the whole list instead, and then no word
// has been handed on yet: scan the text once more with letter 0. So does a
// word that begins with the letter's capital before the stretch (where byte
// order puts it), as a letter matches whatever its case: the run over the
// loaded list then scans the whole list too.
template <typename Accept, typename Found>
class ListScan {
  public:
    ListScan(int letter, const Accept& accept, Found& found)
        : letter_(letter), accept_(accept), found_(found), inStretch_(letter == 0) {}

    // The next part of the text, cut at a line end.
    void feed(std::string_view text) {
        forEachField(text, [this](std::string_view word) { step(word); });
    }

    bool needsWholeList() const noexcept { return letter_ > 0 && !stretchFound_; }
    std::int64_t ignoredFields() const noexcept { return ignoredFields_; }

  private:
    void step(std::string_view word) {
        if (position_ == WordList::kCapacity) {
            ++ignoredFields_;
            return;
        }
        ++position_;
        if (pastStretch_) return;
        if (letter_ > 0 && !stretchFound_ && !word.empty() && word.front() == 'A' + letter_ - 1) {
            pastStretch_ = true;  // nothing handed on yet; needsWholeList()
            return;
        }
        const int recorded = letter_ > 0 ? advance_.record(word) : 0;
        if (recorded > 0 && recorded == letter_) inStretch_ = stretchFound_ = true;
        if (inStretch_ && accept_(word)) found_(word);
        if (recorded > 0 && recorded == letter_ + 1) pastStretch_ = true;
    }

    int letter_;
    const Accept& accept_;
    Found& found_;
    LetterAdvance advance_;
    bool inStretch_;
    bool stretchFound_ = false;
    bool pastStretch_ = false;
    int position_ = 0;
    std::int64_t ignoredFields_ = 0;
};

// The scan of a word list's bytes held in memory.
template <typename Accept, typename Found>
StreamedScan scanWordText(std::string_view text, int letter, const Accept& accept, Found&& found) {
    ListScan scan(letter, accept, found);
    scan.feed(text);
    if (scan.needsWholeList()) scanWordText(text, 0, accept, found);
    return {scan.ignoredFields()};
}

// The scan of a word file, read block by block; the words handed to `found`
// live until it returns. False, with the file's error() set, when reading
// failed part way.
template <typename Accept, typename Found>
bool scanWordFile(WordFile& file, int letter, const Accept& accept, Found&& found,
                  StreamedScan& scanned) {
    ListScan scan(letter, accept, found);
    for (std::string_view block = file.next(); !block.empty(); block = file.next())
        scan.feed(block);
    if (!file.error().empty()) return false;
    scanned.ignoredFields = scan.ignoredFields();
    if (!scan.needsWholeList()) return true;
    return file.rewind() && scanWordFile(file, 0, accept, found, scanned);
}

}  // namespace lettrix::cli
