#include "search/WordMatcher.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "text/Letter.h"

namespace lettrix {
namespace {

constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

// A length bound held as a double (possibly huge, infinite or negative) as
// a word length, without an out-of-range conversion. No word is anywhere
// near kNoLimit letters long, so saturating there changes no answer.
std::size_t lengthBound(double value) {
    if (!(value > 0)) return 0;
    if (value >= 18446744073709551616.0) return kNoLimit;  // 2^64
    return static_cast<std::size_t>(value);
}

std::uint32_t bitOf(char letter) {
    return std::uint32_t{1} << text::letterIndex(letter);
}
constexpr auto isLetter = text::isSmallLetter;

// The character at 0-based index `index`, lower-cased, or -1 (no character)
// outside the word: a position beyond its end is the empty text, which
// equals no letter.
int characterAt(std::string_view word, std::ptrdiff_t index) noexcept {
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(word.size())) return -1;
    return static_cast<unsigned char>(lowerCased(word[static_cast<std::size_t>(index)]));
}

std::vector<LetterAtPosition> withLowerCaseLetters(std::vector<LetterAtPosition> entries) {
    for (LetterAtPosition& entry : entries)
        entry.letter = lowerCased(entry.letter);
    return entries;
}

std::string lowerCaseText(std::string text) {
    for (char& c : text)
        c = lowerCased(c);
    return text;
}

bool equalsLetter(int character, char letter) noexcept {
    return character == static_cast<unsigned char>(letter);
}

}  // namespace

WordMatcher::WordMatcher(const SearchCriteria& criteria)
    : locks_(withLowerCaseLetters(criteria.positionLocks)),
      excludedAt_(withLowerCaseLetters(criteria.excludedAtPosition)),
      lockToEnd_(criteria.lockToEnd),
      endSpan_(criteria.endSpan) {
    setLengthBounds(criteria);
    for (const RequiredLetter& required : criteria.requiredLetters)
        addRequired(required);
    for (const char letter : criteria.excludedLetters)
        addExcluded(letter);
    if (!locks_.empty() && isLetter(locks_.front().letter)) firstLockCaseBit_ = 0x20;
    patternInForce_ = criteria.relativeCount > 1;
    if (patternInForce_) pattern_ = lowerCaseText(criteria.relativePattern);
    usesMasks_ = required_ != 0 || excluded_ != 0;
    readsLetters_ = !locks_.empty() || !excludedAt_.empty() || !counted_.empty() ||
                    !excludedOthers_.empty() || patternInForce_;
}

WordPrefilter WordMatcher::prefilter() const noexcept {
    WordPrefilter filter;
    filter.setLengths(shortest_, longest_);
    filter.need = required_ & WordSignature::kAtoZ;
    filter.needTwice = requiredTwice_ & WordSignature::kAtoZ;
    filter.refuse = excluded_ & WordSignature::kAtoZ;
    for (const LetterAtPosition& lock : locks_) {
        const std::uint32_t kind = WordSignature::kindOf(static_cast<unsigned char>(lock.letter));
        if (!lockToEnd_ && lock.position == 1) filter.firstIn &= kind;
        if (lockToEnd_ && lock.position == endSpan_) filter.lastIn &= kind;
    }
    filter.decides = !readsLetters_ && shortest_ < 255 && (longest_ < 255 || longest_ == kNoLimit);
    return filter;
}

void WordMatcher::setLengthBounds(const SearchCriteria& criteria) {
    shortest_ = 0;
    longest_ = kNoLimit;
    if (!criteria.noLength) {
        const double length = criteria.specifiedLength;
        // Lengths n with n = L, or n <= L when shorter ones count, or n >= L
        // when longer ones do; one interval, empty when nothing can pass.
        const bool passesNone = std::isnan(length) || (!criteria.includeLonger && length < 0);
        if (!criteria.includeShorter) shortest_ = lengthBound(std::ceil(length));
        if (!criteria.includeLonger) longest_ = lengthBound(std::floor(length));
        if (passesNone) shortest_ = 1, longest_ = 0;
    }
    if (lockToEnd_ && endSpan_ > 0)
        shortest_ = std::max(shortest_, static_cast<std::size_t>(endSpan_));
}

void WordMatcher::addRequired(RequiredLetter required) {
    if (required.count <= 0) return;
    required.letter = lowerCased(required.letter);
    if (!isLetter(required.letter) || required.count > 2) {
        counted_.push_back({required.letter, required.count});
        if (!isLetter(required.letter)) return;
    }
    required_ |= bitOf(required.letter);
    if (required.count >= 2) requiredTwice_ |= bitOf(required.letter);
}

void WordMatcher::addExcluded(char letter) {
    letter = lowerCased(letter);
    if (isLetter(letter))
        excluded_ |= bitOf(letter);
    else
        excludedOthers_ += letter;
}

bool WordMatcher::lettersHold(std::string_view word, bool capitals) const noexcept {
    // The length bounds guarantee n >= endSpan when positions count from the end.
    const std::ptrdiff_t shift = endShift(word);
    return locksHold(word, shift) && othersHold(word, shift, capitals);
}

// Every test that reads letters except the position locks.
bool WordMatcher::othersHold(std::string_view word, std::ptrdiff_t shift,
                             bool capitals) const noexcept {
    if (!counted_.empty() && !countsHold(word)) return false;
    if (!excludedOthers_.empty() && word.find_first_of(excludedOthers_) != word.npos) return false;
    if (!excludedAtPositionsHold(word, shift)) return false;
    return !patternInForce_ || patternFound(word, capitals);
}

bool WordMatcher::locksHold(std::string_view word, std::ptrdiff_t shift) const noexcept {
    for (const LetterAtPosition& lock : locks_)
        if (!equalsLetter(characterAt(word, lock.position + shift - 1), lock.letter)) return false;
    return true;
}

bool WordMatcher::countsHold(std::string_view word) const noexcept {
    for (const CountedLetter& counted : counted_)
        if (std::count_if(word.begin(), word.end(),
                          [&](char c) { return lowerCased(c) == counted.letter; }) < counted.count)
            return false;
    return true;
}

bool WordMatcher::excludedAtPositionsHold(std::string_view word,
                                          std::ptrdiff_t shift) const noexcept {
    for (const LetterAtPosition& excluded : excludedAt_)
        if (equalsLetter(characterAt(word, excluded.position + shift - 1), excluded.letter))
            return false;
    return true;
}

bool WordMatcher::windowMatches(std::string_view word, std::size_t start) const noexcept {
    for (std::size_t t = 0; t < pattern_.size(); ++t)
        if (pattern_[t] != '?' && pattern_[t] != lowerCased(word[start + t])) return false;
    return true;
}

bool WordMatcher::patternFound(std::string_view word, bool capitals) const noexcept {
    const std::size_t m = pattern_.size();
    if (word.size() < m) return false;
    const std::size_t lastStart = word.size() - m;
    if (m == 0 || pattern_[0] == '?') {
        for (std::size_t start = 0; start <= lastStart; ++start)
            if (windowMatches(word, start)) return true;
        return false;
    }
    // A compiled pattern begins with a letter, so only the places where that
    // letter stands, in either case, can start a window. In a word without
    // capitals find() jumps from one to the next.
    if (capitals) {
        for (std::size_t start = 0; start <= lastStart; ++start)
            if (lowerCased(word[start]) == pattern_[0] && windowMatches(word, start)) return true;
        return false;
    }
    for (std::size_t start = word.find(pattern_[0]); start <= lastStart;
         start = word.find(pattern_[0], start + 1))
        if (windowMatches(word, start)) return true;
    return false;
}

}  // namespace lettrix
