#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "LetterIndex.h"
#include "RunLimits.h"
#include "ScanChoice.h"
#include "WordBlockReader.h"
#include "WordFields.h"
#include "WordList.h"

namespace lettrix {

// The one scan of a run: the words it visits, the order it visits them in,
// which of them it keeps. Words come to it one at a time, in list order,
// from wherever they lie: a loaded list, a previous result set, or the bytes
// of a word file read block by block. It applies the capacity rule (fields
// after the first WordList::kCapacity are counted, never visited) and, when
// it reads from the start of a list, the stretch rule: a stretch runs from
// the word that records its letter in the letter index (as
// LetterIndexBuilder records it) through the word that records the next
// one. A letter the index never records makes the run scan the whole list
// instead; then no word has been handed on yet, and the caller scans once
// more with letter 0 (see needsWholeList).
template <typename Accept, typename Found>
class WordScan {
  public:
    // `letter` is the stretch (stretchLetter), 0 for the whole list.
    WordScan(int letter, const Accept& accept, Found& found)
        : letter_(letter), accept_(accept), found_(found), inStretch_(letter == 0) {}

    // The next word of the list. False once nothing later can be found.
    bool add(std::string_view word) {
        if (position_ == WordList::kCapacity) {
            ++ignoredFields_;
            return true;
        }
        ++position_;
        if (pastStretch_) return false;
        const int recorded = letter_ > 0 ? index_.add(word) : 0;
        if (recorded > 0 && recorded == letter_) inStretch_ = stretchFound_ = true;
        if (inStretch_ && accept_(word)) found_(word);
        if (recorded > 0 && recorded == letter_ + 1) pastStretch_ = true;
        return !pastStretch_;
    }

    // The next part of a word file's text, cut at a line end.
    void feed(std::string_view text) {
        forEachField(text, [this](std::string_view word) { add(word); });
    }

    bool needsWholeList() const noexcept { return letter_ > 0 && !stretchFound_; }
    std::int64_t ignoredFields() const noexcept { return ignoredFields_; }

  private:
    int letter_;
    const Accept& accept_;
    Found& found_;
    LetterIndexBuilder index_;
    bool inStretch_;
    bool stretchFound_ = false;
    bool pastStretch_ = false;
    int position_ = 0;
    std::int64_t ignoredFields_ = 0;
};

// What a scan of a word file's bytes saw besides the words found.
struct StreamedScan {
    // Fields after the first WordList::kCapacity, as loadWordList counts them.
    std::int64_t ignoredFields = 0;
};

// The words that a run over the loaded list would find, in the same order,
// found without loading it: each word `accept` takes is handed to `found`
// at once, as a view that lives as long as the text it is read from.
template <typename Accept, typename Found>
StreamedScan scanWordText(std::string_view text, int letter, const Accept& accept, Found&& found) {
    WordScan scan(letter, accept, found);
    scan.feed(text);
    if (scan.needsWholeList()) scanWordText(text, 0, accept, found);
    return {scan.ignoredFields()};
}

// The same over a word file read block by block; the words handed to
// `found` live until it returns. False, with the reader's error() set, when
// reading failed part way.
template <typename Accept, typename Found>
bool scanWordBlocks(WordBlockReader& file, int letter, const Accept& accept, Found&& found,
                    StreamedScan& scanned) {
    WordScan scan(letter, accept, found);
    for (std::string_view block = file.next(); !block.empty(); block = file.next())
        scan.feed(block);
    if (!file.error().empty()) return false;
    scanned.ignoredFields = scan.ignoredFields();
    if (!scan.needsWholeList()) return true;
    return file.rewind() && scanWordBlocks(file, 0, accept, found, scanned);
}

// A run over positions range.first..range.last of a loaded source, already
// cut to its stretch by chooseScan; `wordAt(i)` reads position i and
// `accept(word, i)` tests it. `found(word)` returns false to stop the run
// (a result limit). Every kProgressInterval positions `checkpoint(i)` may
// show progress and yield; it too returns false to stop. Positions outside
// 1..count (0 too for the word list, whose position 0 is the empty word) are
// not visited.
template <typename WordAt, typename Accept, typename Found, typename Checkpoint>
void scanPositions(const ScanRange& range, int count, const WordAt& wordAt, const Accept& accept,
                   const Found& found, const Checkpoint& checkpoint) {
    const int lowest = range.source == ScanSource::PreviousSet ? 1 : 0;
    const int last = std::min(range.last, count);
    for (int i = std::max(range.first, lowest); i <= last; ++i) {
        if (i % kProgressInterval == 0 && !checkpoint(i)) return;
        const std::string_view word = wordAt(i);
        if (accept(word, i) && !found(word)) return;
    }
}

}  // namespace lettrix
