/*
 * Breaks a compiled grid search into criteria that each test one demand and can say why a word
 * fails it. Each helper fills a fresh SearchCriteria with its demand alone, and single wraps that
 * in a WordMatcher, so verdicts come from the matcher and only the wording is made here. Places
 * turns a position into a grid slot, an index in the word or a place to read out, allowing for the
 * lock to the end. gridCriteria calls the helpers in turn and fixes the order of the result.
 */
#include "explain/GridCriteria.h"

#include <algorithm>
#include <string>

#include "explain/Ordinal.h"
#include "explain/WordText.h"
#include "search/WordMatcher.h"
#include "text/Letter.h"

namespace lettrix::explain {
namespace {

// The part whose verdict is the matcher's on `alone`, the criterion by itself.
CriterionPart matcherPart(const SearchCriteria& alone,
                          std::function<std::string(std::string_view)> failure) {
    // The matcher is built once, with the part, and owned by the lambda, so asking a word does not
    // build it again.
    return {[matcher = WordMatcher(alone)](std::string_view word) { return matcher.matches(word); },
            std::move(failure)};
}

Criterion single(std::string name, const SearchCriteria& alone,
                 std::function<std::string(std::string_view)> failure) {
    // Each grid criterion has exactly one part, so it counts as one test for a near miss.
    Criterion criterion{std::move(name), {}};
    criterion.parts.push_back(matcherPart(alone, std::move(failure)));
    return criterion;
}

std::string slotList(const std::vector<int>& slots) {
    // {3} reads "slot 3" and {1, 3} reads "slots 1, 3".
    std::string text = slots.size() == 1 ? "slot " : "slots ";
    for (std::size_t i = 0; i < slots.size(); ++i)
        text += (i ? ", " : "") + std::to_string(slots[i]);
    return text;
}

std::string lettersOf(std::string_view word) {
    return std::string(word) + " has " + std::to_string(word.size()) +
           (word.size() == 1 ? " letter" : " letters");
}

// Places as the run tests them: counted from the start, or, with the lock
// to the end, from the word's end with the last locked slot's span.
class Places {
  public:
    // Without the lock the shift is 0 and a position is its own slot. With it, position endSpan
    // falls on slot kSlotCount, the last one, and the others lie before it.
    explicit Places(const SearchCriteria& criteria)
        : lockToEnd_(criteria.lockToEnd),
          endSpan_(criteria.endSpan),
          shift_(criteria.lockToEnd ? kSlotCount - criteria.endSpan : 0) {}

    int slotOf(const LetterAtPosition& at) const { return at.position + shift_; }
    std::string name(const LetterAtPosition& at) const {
        // Counts back from the end when locked: with a span of 4, position 4 becomes 1, the last
        // letter, and position 1 becomes 4.
        return lockToEnd_ ? placeInWord(static_cast<std::size_t>(endSpan_ - at.position + 1), true)
                          : placeInWord(static_cast<std::size_t>(at.position), false);
    }
    // Zero-based. With a span of 4 and a word of 7 letters the shift is 3, so position 1 gives
    // index 3 and position 4 gives 6, the last letter. The size is made signed before the
    // subtraction because the result is negative for a word shorter than the span. Without the
    // lock the index can pass the end: position 6 in crane gives 5.
    std::ptrdiff_t index(const LetterAtPosition& at, std::string_view word) const {
        const std::ptrdiff_t shift =
            lockToEnd_ ? static_cast<std::ptrdiff_t>(word.size()) - endSpan_ : 0;
        return at.position - 1 + shift;
    }
    // Never true without the lock, however short the word.
    bool tooShort(std::string_view word) const {
        return lockToEnd_ && word.size() < static_cast<std::size_t>(endSpan_);
    }
    // The criteria a placed criterion is tested with: its places move with
    // the word's end exactly as in the whole run.
    SearchCriteria base() const {
        SearchCriteria alone;
        alone.lockToEnd = lockToEnd_;
        alone.endSpan = endSpan_;
        return alone;
    }
    int endSpan() const { return endSpan_; }

  private:
    bool lockToEnd_;
    int endSpan_;
    int shift_;
};

std::string tooShortText(std::string_view word, const Places& places) {
    return "needs at least " + std::to_string(places.endSpan()) +
           " letters for places counted from the end; " + lettersOf(word);
}

Criterion lengthCriterion(const SearchCriteria& criteria) {
    SearchCriteria alone;
    alone.specifiedLength = criteria.specifiedLength;
    // Cleared explicitly, since the length is the one thing this matcher is to test. The two
    // include flags go along so that "5 or longer" is judged as in the run.
    alone.noLength = false;
    alone.includeShorter = criteria.includeShorter;
    alone.includeLonger = criteria.includeLonger;
    std::string name = "length " + wholeNumber(criteria.specifiedLength);
    if (criteria.includeShorter && criteria.includeLonger)
        name += ", shorter or longer";
    else if (criteria.includeShorter)
        name += " or shorter";
    else if (criteria.includeLonger)
        name += " or longer";
    return single(std::move(name), alone, lettersOf);
}

Criterion endCriterion(const Places& places) {
    // The base alone, with no letters placed: it holds just the lock and its span, so what is left
    // to fail is the word's length.
    SearchCriteria alone = places.base();
    const int span = places.endSpan();
    return single("lock positions to end of word", alone, [span](std::string_view word) {
        return "needs at least " + std::to_string(span) + " letters; " + lettersOf(word);
    });
}

Criterion lockCriterion(const LetterAtPosition& lock, const Places& places) {
    SearchCriteria alone = places.base();
    alone.positionLocks = {lock};
    const std::string needs = "needs " + text::shownLetter(lock.letter) + " " + places.name(lock);
    return single(slotList({places.slotOf(lock)}) + " (position lock)", alone,
                  [=](std::string_view word) {
                      // Must come before the index is used: a word of 2 letters with a span of 4
                      // would give position 1 the index -2.
                      if (places.tooShort(word)) return tooShortText(word, places);
                      return needs + "; " + std::string(word) + " has " +
                             characterAtText(word, places.index(lock, word));
                  });
}

Criterion excludedAtCriterion(const LetterAtPosition& excluded, const Places& places) {
    SearchCriteria alone = places.base();
    alone.excludedAtPosition = {excluded};
    const std::string name = slotList({places.slotOf(excluded)}) + " (NOT, position lock)";
    const std::string needs =
        "needs no " + text::shownLetter(excluded.letter) + " " + places.name(excluded) + "; ";
    return single(name, alone, [=](std::string_view word) {
        if (places.tooShort(word)) return tooShortText(word, places);
        // The word is known to fail and to be long enough, so the excluded letter does stand at
        // that place and no lookup is needed.
        return needs + std::string(word) + " has " + text::shownLetter(excluded.letter) + " there";
    });
}

// The slots (1-based) whose letter is `letter` and whose flags pass `take`.
template <typename Take>
std::vector<int> slotsWith(const CompiledCriteria& compiled, char letter, Take take) {
    // Slots are returned counted from 1, while compiled.slots is indexed from 0, which is why
    // addRequired reads slots[k - 1].
    std::vector<int> slots;
    for (int k = 0; k < kSlotCount; ++k)
        if (slotLetter(compiled.slots[k]) == letter && take(compiled.slots[k]))
            slots.push_back(k + 1);
    return slots;
}

std::size_t occurrences(std::string_view word, char letter) {
    return static_cast<std::size_t>(std::count(word.begin(), word.end(), letter));
}

void addRequired(const CompiledCriteria& compiled, std::vector<Criterion>& out) {
    for (const RequiredLetter& required : compiled.criteria.requiredLetters) {
        // NOT entries are left out: they forbid the letter and do not ask for it.
        const std::vector<int> slots =
            slotsWith(compiled, required.letter, [](const SlotEntry& s) { return !s.notFlag; });
        const bool allLocked = std::all_of(slots.begin(), slots.end(), [&](int k) {
            return compiled.slots[k - 1].positionLockFlag;
        });
        // When every slot of the letter is position locked, the lock criteria already demand it.
        // Adding it again would make one missing letter fail two parts, and the word would no
        // longer be a near miss. all_of is true of an empty list, so the second test keeps a
        // required letter that has no slot. If even one slot is not locked, the criterion is made
        // and names all of them, locked ones too.
        if (allLocked && !slots.empty()) continue;
        SearchCriteria alone;
        alone.requiredLetters = {required};
        const std::string needs =
            "needs " + letterCount(static_cast<std::size_t>(required.count), required.letter);
        out.push_back(single(slotList(slots), alone, [=](std::string_view word) {
            return needs + "; " + std::string(word) + " has " +
                   std::to_string(occurrences(word, required.letter));
        }));
    }
}

void addExcluded(const CompiledCriteria& compiled, std::vector<Criterion>& out) {
    // Each letter is kept once, in order of first appearance. The same letter marked NOT in slots
    // 2 and 4 gives one criterion, "slots 2, 4 (NOT)", and so a single failure.
    std::string letters;
    for (const char letter : compiled.criteria.excludedLetters)
        if (letters.find(letter) == std::string::npos) letters += letter;
    for (const char letter : letters) {
        // A NOT that is also position locked forbids the letter in one place only and is left to
        // excludedAtCriterion.
        const std::vector<int> slots = slotsWith(
            compiled, letter, [](const SlotEntry& s) { return s.notFlag && !s.positionLockFlag; });
        SearchCriteria alone;
        alone.excludedLetters = {letter};
        out.push_back(single(slotList(slots) + " (NOT)", alone, [=](std::string_view word) {
            return std::string("needs no ") + letter + "; " + std::string(word) + " has " +
                   std::to_string(occurrences(word, letter));
        }));
    }
}

Criterion relativeCriterion(const CompiledCriteria& compiled) {
    std::vector<int> slots;
    for (int k = 0; k < kSlotCount; ++k)
        if (compiled.slots[k].relativeLockFlag) slots.push_back(k + 1);
    SearchCriteria alone;
    // The pattern, its letter count and its length describe one row of letters and are copied
    // together, so that the matcher sees the same row as the run.
    alone.relativePattern = compiled.criteria.relativePattern;
    alone.relativeCount = compiled.criteria.relativeCount;
    alone.patternLength = compiled.criteria.patternLength;
    const std::string needs =
        "needs " + text::shownLetters(alone.relativePattern) + " in a row" +
        (alone.relativePattern.find('?') != std::string::npos ? " (? any letter); " : "; ");
    return single(slotList(slots) + " (relative lock)", alone,
                  [=](std::string_view word) { return needs + std::string(word) + " has none"; });
}

}  // namespace

// The result keeps the order of the calls: length, end lock, position locks, required letters,
// relative lock, excluded letters, excluded places.
std::vector<Criterion> gridCriteria(const CompiledCriteria& compiled) {
    const SearchCriteria& criteria = compiled.criteria;
    const Places places(criteria);
    std::vector<Criterion> out;
    if (!criteria.noLength) out.push_back(lengthCriterion(criteria));
    // A span of 0 asks nothing of the word's length, so no criterion is made for it.
    if (criteria.lockToEnd && criteria.endSpan > 0) out.push_back(endCriterion(places));
    for (const LetterAtPosition& lock : criteria.positionLocks)
        out.push_back(lockCriterion(lock, places));
    addRequired(compiled, out);
    // A single letter has no neighbour to keep its distance from, so a row needs at least two.
    if (criteria.relativeCount > 1) out.push_back(relativeCriterion(compiled));
    addExcluded(compiled, out);
    for (const LetterAtPosition& excluded : criteria.excludedAtPosition)
        out.push_back(excludedAtCriterion(excluded, places));
    return out;
}

}  // namespace lettrix::explain
