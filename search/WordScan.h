#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "search/AnchoredLetter.h"
#include "search/RunFinder.h"
#include "search/RunLimits.h"
#include "search/ScanChoice.h"
#include "wordlist/LetterIndex.h"
#include "wordlist/PlainWords.h"
#include "wordlist/WordBlockReader.h"
#include "wordlist/WordFields.h"
#include "wordlist/WordList.h"

namespace lettrix {

// The one scan of a run: the words it visits, the order it visits them in,
// which of them it keeps. Words come to it one at a time, in list order,
// from wherever they lie: a loaded list, a previous result set, or the bytes
// of a word file read block by block. It applies the capacity rule (words
// after the first WordList::kCapacity are counted, never visited) and, when
// it reads from the start of a list, the stretch rule: a stretch runs from
// the word that records its letter in the letter index (as
// LetterIndexBuilder records it) through the word that records the next
// one. The index holds only for a list in ascending byte order, and a
// letter it never records has no stretch: in either case the run scans the
// whole list instead, so the caller keeps what a stretch found until the
// list has been read to its end (see needsWholeList). So it does when a
// word begins with the letter's capital: a letter matches whatever its
// case, and such a word lies outside the letter's stretch.
template <typename Accept, typename Found>
class WordScan {
  public:
    // `letter` is the stretch (stretchLetter), 0 for the whole list.
    // `required`, when given, is a run every word `accept` takes holds (see
    // RunFinder): in a file's text, only the words that hold it are asked.
    // `anchor`, when given, is a letter every word `accept` takes holds at
    // a fixed place: in a plain text, only the words that hold it there
    // are asked (unless a required run is sought instead).
    // `lengths`: those every word `accept` takes lies within; a plain text's
    // other words are not asked.
    // `letters`: those every word `accept` takes holds (once or twice) and
    // those none holds; a plain text's other words are not asked.
    // `runEndsWord`: `required` ends every word `accept` takes; a plain
    // text's places of it that no line end follows are passed over.
    WordScan(int letter, const Accept& accept, Found& found, const RunFinder* required = nullptr,
             AnchoredLetter anchor = {}, WordLengths lengths = {}, LetterNeeds letters = {},
             bool runEndsWord = false)
        : letter_(letter),
          accept_(accept),
          found_(found),
          required_(required),
          anchor_(anchor),
          anchorLetters_(anchor.letters()),
          lengths_(lengths),
          letters_(letters),
          runEndsWord_(runEndsWord),
          inStretch_(letter == 0) {}

    // The next word of the list.
    void add(std::string_view word) { step(word, order_, nullptr, true); }

    // The next part of a word file's text, cut at a line end; `shape`, when
    // given, is its plainShapeOf().
    void feed(std::string_view text, const PlainShape* shape = nullptr) {
        if (letter_ == 0) {
            const PlainShape measured = shape != nullptr ? *shape : plainShapeOf(text);
            if (measured.plain) return feedPlain(text, measured.words);
        }
        if (required_ != nullptr) return feedSeeking(text);
        // The order test runs on every word: a local copy stays in registers
        // across the calls to `accept`, where the member would be stored and
        // read back for each word.
        OrderCheck order = order_;
        const char* const textEnd = text.data() + text.size();
        forEachWord(
            text, [&](std::string_view word)
                      __attribute__((always_inline)) { step(word, order, textEnd, true); });
        keepLastWord(order);
    }

    // Once the whole list was added: whether the words found are void and
    // the list must be scanned again with letter 0.
    bool needsWholeList() const noexcept {
        return letter_ > 0 && (!stretchFound_ || !order_.inOrder() || capitalSeen_);
    }
    // Whether the list's words are in ascending byte order, as
    // WordList::inOrder() tells of a loaded list. Only a scan of a stretch
    // asks: the order decides nothing for a scan of the whole list, which
    // reports every list as in order.
    bool inOrder() const noexcept { return order_.inOrder(); }
    std::int64_t ignoredWords() const noexcept { return ignoredWords_; }

  private:
    // feed() of a plain text (PlainWords.h) for a scan of the whole list:
    // `words` is its count of words, so the capacity rule needs no count of
    // its own, and with a required run only the words around the places it
    // is found are read at all.
    __attribute__((noinline)) void feedPlain(std::string_view text, std::int64_t words) {
        const std::int64_t room = WordList::kCapacity - position_;
        if (words > room) {
            text = text.substr(0, plainWordEnd(text, room));
            ignoredWords_ += words - room;
            position_ = WordList::kCapacity;
        } else {
            position_ += static_cast<int>(words);
        }
        // The bounds and the two callers held by value: a found word's bytes
        // are stored through a char pointer, which may alias any member, so
        // members read in the loop would be read again for every word.
        const auto ask = [ lengths = lengths_, &accept = accept_, &found =
                           found_ ](std::string_view word) __attribute__((always_inline)) {
            if (lengths.contains(word.size()) && accept(word)) found(word);
        };
        if (required_ == nullptr && anchor_)
            return forEachPlainWordWith(text, anchor_.offset, anchorLetters_, ask);
        if (required_ == nullptr && letters_) return forEachPlainWordMeeting(text, letters_, ask);
        if (required_ == nullptr) return forEachPlainWord(text, ask);
        // The run holds no line end, so each place it is found lies inside
        // one word; the search goes on past that word's end.
        for (std::size_t at = required_->find(text, 0); at != std::string_view::npos;) {
            if (runEndsWord_) {
                const std::size_t after = at + required_->size();
                if (after < text.size() && !isLineEnd(text[after])) {
                    at = required_->find(text, at + 1);
                    continue;
                }
            }
            const std::string_view word = plainWordAround(text, at);
            ask(word);
            at = required_->find(text,
                                 static_cast<std::size_t>(word.data() - text.data()) + word.size());
        }
    }

    // feed() with a required run: the next place the run begins is found
    // again only once a word lies past it, so the run is sought across the
    // text, not word by word. Its own loop, so that the loop without a run
    // stays as tight as it was.
    __attribute__((noinline)) void feedSeeking(std::string_view text) {
        OrderCheck order = order_;
        const char* const textEnd = text.data() + text.size();
        std::size_t hit = 0;
        bool sought = false;
        forEachWord(
            text, [&](std::string_view word) __attribute__((always_inline)) {
                bool holds = true;  // a field read apart from the text is asked in full
                if (word.data() >= text.data() && word.data() < textEnd) {
                    const auto at = static_cast<std::size_t>(word.data() - text.data());
                    if (!sought || hit < at) {
                        hit = std::min(required_->find(text, at), text.size());
                        sought = true;
                    }
                    holds = hit + required_->size() <= at + word.size();
                }
                step(word, order, textEnd, holds);
            });
        keepLastWord(order);
    }

    // The next part may overwrite this one; the order test needs its last
    // word.
    void keepLastWord(OrderCheck& order) {
        lastWord_.assign(order.previous());
        order.movePrevious(lastWord_);
        order_ = order;
    }

    // `readableEnd` is the end of the memory `word` lies in (OrderCheck::add).
    // `mayMatch`: false when the word lacks the required run.
    __attribute__((always_inline)) void step(std::string_view word, OrderCheck& order,
                                             const char* readableEnd, bool mayMatch) {
        if (position_ == WordList::kCapacity) {
            ++ignoredWords_;
            return;
        }
        ++position_;
        if (letter_ > 0) order.add(word, readableEnd);
        if (letter_ > 0 && !word.empty() && word.front() == 'A' + letter_ - 1) capitalSeen_ = true;
        if (pastStretch_) return;
        const int recorded = letter_ > 0 ? index_.add(word) : 0;
        if (recorded > 0 && recorded == letter_) inStretch_ = stretchFound_ = true;
        if (inStretch_ && mayMatch && accept_(word)) found_(word);
        if (recorded > 0 && recorded == letter_ + 1) pastStretch_ = true;
    }

    int letter_;
    const Accept& accept_;
    Found& found_;
    const RunFinder* required_;
    AnchoredLetter anchor_;
    std::string anchorLetters_;  // those of anchor_, sought together
    WordLengths lengths_;
    LetterNeeds letters_;
    bool runEndsWord_;
    LetterIndexBuilder index_;
    bool inStretch_;
    bool stretchFound_ = false;
    bool pastStretch_ = false;
    OrderCheck order_;
    bool capitalSeen_ = false;  // a word begins with the letter's capital
    std::string lastWord_;
    int position_ = 0;
    std::int64_t ignoredWords_ = 0;
};

// What a scan of a word file's bytes saw besides the words found.
struct StreamedScan {
    // Words after the first WordList::kCapacity, as loadWordList counts them.
    std::int64_t ignoredWords = 0;
    bool inOrder = true;  // as WordList::inOrder() tells of the loaded list
};

// The words a scan of a stretch finds, held back until the list has been
// read to its end: only then is it known whether the stretch holds
// (WordScan::needsWholeList). A scan of the whole list hands them on at
// once. `Stored` keeps a word as long as it must: a view where the text
// stays, a copy where the next block overwrites it.
template <typename Stored, typename Found>
class HeldWords {
  public:
    HeldWords(int letter, Found& found) : letter_(letter), found_(found) {}
    __attribute__((always_inline)) void operator()(std::string_view word) {
        if (letter_ == 0) {
            found_(word);
        } else {
            held_.emplace_back(word);
        }
    }
    void release() {
        for (const Stored& word : held_)
            found_(std::string_view(word));
    }

  private:
    int letter_;
    Found& found_;
    std::vector<Stored> held_;
};

// The finder of a required run: none for a run too short to be worth seeking.
inline std::optional<RunFinder> finderOf(std::string_view required) {
    if (required.size() < 2) return std::nullopt;
    return RunFinder(required);
}

// The words that a run over the loaded list would find, in the same order,
// found without loading it: each word `accept` takes is handed to `found`
// as a view that lives as long as the text it is read from. `required` is a
// run of lower-case letters (and ? for any byte but a line end, between
// two of them; see RunFinder) every word `accept` takes holds, or "".
template <typename Accept, typename Found>
StreamedScan scanWordText(std::string_view text, int letter, const Accept& accept, Found&& found,
                          std::string_view required = {}, AnchoredLetter anchor = {},
                          WordLengths lengths = {}, LetterNeeds letters = {},
                          bool runEndsWord = false) {
    HeldWords<std::string_view, std::remove_reference_t<Found>> hold(letter, found);
    const std::optional<RunFinder> finder = finderOf(required);
    WordScan scan(letter, accept, hold, finder ? &*finder : nullptr, anchor, lengths, letters,
                  runEndsWord);
    scan.feed(text);
    if (scan.needsWholeList()) {
        // The scan of the stretch read every word's order; the whole list's
        // scan reads none.
        StreamedScan whole =
            scanWordText(text, 0, accept, found, required, anchor, lengths, letters, runEndsWord);
        whole.inOrder = scan.inOrder();
        return whole;
    }
    hold.release();
    return {scan.ignoredWords(), scan.inOrder()};
}

// The same over a word file read block by block; the words handed to
// `found` live until it returns. False, with the reader's error() set, when
// reading failed part way.
template <typename Accept, typename Found>
bool scanWordBlocks(WordBlockReader& file, int letter, const Accept& accept, Found&& found,
                    StreamedScan& scanned, std::string_view required = {},
                    AnchoredLetter anchor = {}, WordLengths lengths = {}, LetterNeeds letters = {},
                    bool runEndsWord = false) {
    HeldWords<std::string, std::remove_reference_t<Found>> hold(letter, found);
    const std::optional<RunFinder> finder = finderOf(required);
    WordScan scan(letter, accept, hold, finder ? &*finder : nullptr, anchor, lengths, letters,
                  runEndsWord);
    for (std::string_view block = file.next(); !block.empty(); block = file.next())
        scan.feed(block, file.lastShape());
    if (!file.error().empty()) return false;
    if (scan.needsWholeList()) {
        if (!file.rewind() || !scanWordBlocks(file, 0, accept, found, scanned, required, anchor,
                                              lengths, letters, runEndsWord))
            return false;
        scanned.inOrder = scan.inOrder();
        return true;
    }
    hold.release();
    scanned = {scan.ignoredWords(), scan.inOrder()};
    return true;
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
