#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "search/SearchCriteria.h"
#include "search/WordPrefilter.h"
#include "search/WordSignatures.h"
#include "wordlist/LetterCase.h"
#include "wordlist/LetterNeeds.h"

namespace lettrix {

// The per-word test of a run. Its answer is that of the plain tests, in
// their order: length, end anchoring, position locks, required letters,
// relative pattern, excluded letters, excluded at position. They form one
// conjunction, so the matcher is free to reorder them: it rejects by length
// and by letter masks first, and reads a word's letters only after that.
// A letter of the word matches whatever its case (lowerCased), as the
// criteria's letters are lower case and a list may hold capitals.
// Built once per run; matching allocates nothing.
class WordMatcher {
  public:
    explicit WordMatcher(const SearchCriteria& criteria);

    // The lengths a word it takes may have.
    std::size_t shortest() const noexcept { return shortest_; }
    std::size_t longest() const noexcept { return longest_; }

    // For any word, e.g. one of a previous result set or a list read without
    // signatures. The position locks are tried before the letter masks are
    // built, since they read a letter or two where the masks read them all.
    bool matches(std::string_view word) const noexcept {
        if (!lengthFits(word.size())) return false;
        const std::ptrdiff_t shift = endShift(word);
        if (!locks_.empty() && !locksHold(word, shift)) return false;
        // The repeats cost a step per byte: counted only when a letter is
        // needed twice.
        if (usesMasks_ && !lettersFit(requiredTwice_ != 0 ? WordSignature::of(word)
                                                          : WordSignature::lettersOf(word)))
            return false;
        return !readsLetters_ || othersHold(word, shift, true);
    }

    // For a list word whose signature was computed when the list was loaded.
    // Inline, because a scan calls it for every word of the list and most
    // words fail on their length or their letter masks alone.
    bool matches(std::string_view word, const WordSignature& signature) const noexcept {
        // Non-short-circuit: one branch on the combined answer predicts far
        // better than one per test on a list where each test is a coin toss.
        if (!(lengthFits(word.size()) & lettersFit(signature))) return false;
        if (!firstLockHolds(word)) return false;
        return !readsLetters_ || lettersHold(word, signature.letters & WordSignature::kCapitals);
    }

    // The letters a-z a word it takes holds, once or twice, and those it
    // never holds, in either case.
    LetterNeeds letterNeeds() const noexcept { return {required_, requiredTwice_, excluded_}; }

    // What every word it takes passes of a loaded list's per-word data:
    // its lengths, letter masks and a lock on the first or the last letter.
    WordPrefilter prefilter() const noexcept;

    // Whether a word's length is all it tests: then shortest()..longest()
    // decides, and a scan need not call matches().
    bool testsLengthOnly() const noexcept {
        return locks_.empty() && !usesMasks_ && !readsLetters_;
    }

  private:
    // A letter the word must hold at least `count` times, when the masks
    // alone cannot tell (three times or more, or not a..z).
    struct CountedLetter {
        char letter;
        int count;
    };

    void setLengthBounds(const SearchCriteria& criteria);
    void addRequired(RequiredLetter required);
    void addExcluded(char letter);

    bool lengthFits(std::size_t n) const noexcept { return (n >= shortest_) & (n <= longest_); }
    bool lettersFit(const WordSignature& signature) const noexcept {
        return ((signature.letters & required_) == required_) &
               ((signature.repeated & requiredTwice_) == requiredTwice_) &
               ((signature.letters & excluded_) == 0);
    }
    // What is added to a stored position to test it in this word.
    std::ptrdiff_t endShift(std::string_view word) const noexcept {
        return lockToEnd_ ? static_cast<std::ptrdiff_t>(word.size()) - endSpan_ : 0;
    }
    // The first position lock, tested inline: it rejects most of the words
    // that pass the masks without a call.
    bool firstLockHolds(std::string_view word) const noexcept {
        if (locks_.empty()) return true;
        const std::ptrdiff_t index = locks_.front().position - 1 + endShift(word);
        return index >= 0 && index < static_cast<std::ptrdiff_t>(word.size()) &&
               (static_cast<unsigned char>(word[static_cast<std::size_t>(index)]) |
                firstLockCaseBit_) == static_cast<unsigned char>(locks_.front().letter);
    }
    // The tests that read the word's letters one by one.
    // `capitals` is false only for a word known to hold no capital A..Z.
    bool lettersHold(std::string_view word, bool capitals) const noexcept;
    bool othersHold(std::string_view word, std::ptrdiff_t shift, bool capitals) const noexcept;
    bool locksHold(std::string_view word, std::ptrdiff_t shift) const noexcept;
    bool countsHold(std::string_view word) const noexcept;
    bool excludedAtPositionsHold(std::string_view word, std::ptrdiff_t shift) const noexcept;
    bool patternFound(std::string_view word, bool capitals) const noexcept;
    bool windowMatches(std::string_view word, std::size_t start) const noexcept;

    // Lengths that pass the length filter and the end anchoring, inclusive.
    std::size_t shortest_ = 0;
    std::size_t longest_ = 0;
    std::uint32_t required_ = 0;       // letters needed at least once
    std::uint32_t requiredTwice_ = 0;  // letters needed at least twice
    std::uint32_t excluded_ = 0;
    std::vector<CountedLetter> counted_;
    std::string excludedOthers_;  // excluded characters outside a..z and A..Z
    // The criteria's letters, lower-cased once here so that each test
    // lower-cases only the word's side.
    std::vector<LetterAtPosition> locks_;
    // Set for a first lock on a letter a-z: the byte with its case bit set
    // is then that letter exactly when the byte is the letter in either
    // case, one step cheaper than lower-casing it.
    unsigned firstLockCaseBit_ = 0;
    std::vector<LetterAtPosition> excludedAt_;
    std::string pattern_;  // empty when no pattern is in force
    bool patternInForce_ = false;
    bool readsLetters_ = false;  // some test needs more than length and masks
    bool usesMasks_ = false;     // some letter is required or excluded
    bool lockToEnd_ = false;
    int endSpan_ = 0;
};

}  // namespace lettrix
