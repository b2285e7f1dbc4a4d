#pragma once

// The per-word test written out step by step, as plainly as it is described,
// with no precomputation and no reordering. Test-only: it is the oracle that
// the fast WordMatcher is compared with. Letters compare whatever their case:
// both sides go through the C library's tolower (in the "C" locale, A..Z
// only), not through the matcher's own folding.

#include <cctype>
#include <string>
#include <string_view>

#include "search/SearchCriteria.h"

namespace lettrix::testing {

class LiteralMatcher {
  public:
    explicit LiteralMatcher(const SearchCriteria& criteria) : c_(criteria) {}

    bool matches(std::string_view word) const {
        const long long n = static_cast<long long>(word.size());
        long long endShift = 0;

        // 1. Length filter.
        const double length = c_.specifiedLength;
        const double wordLength = static_cast<double>(n);
        if (!(c_.noLength || wordLength == length || (c_.includeShorter && wordLength <= length) ||
              (c_.includeLonger && wordLength >= length)))
            return false;

        // 2. End anchoring.
        if (c_.lockToEnd) {
            endShift = n - c_.endSpan;
            if (c_.endSpan > n) return false;
        }

        // 3. Position locks: every entry is compared.
        bool reject = false;
        for (const LetterAtPosition& lock : c_.positionLocks)
            if (characterAt(word, lock.position + endShift) != letterText(lock.letter))
                reject = true;
        if (reject) return false;

        // 4. Required letters, in list order, each with its running count.
        for (const RequiredLetter& required : c_.requiredLetters) {
            int running = 0;
            bool satisfied = running >= required.count;
            for (long long p = 1; p <= n && !satisfied; ++p) {
                if (characterAt(word, p) == letterText(required.letter)) ++running;
                satisfied = running >= required.count;
            }
            if (!satisfied) return false;
        }

        // 5. Relative pattern.
        if (c_.relativeCount > 1) {
            const long long m = static_cast<long long>(c_.relativePattern.size());
            if (n < m) return false;
            bool found = false;
            for (long long s = 1; s <= n - m + 1 && !found; ++s) {
                bool window = true;
                for (long long t = 1; t <= m && window; ++t) {
                    const std::string patternCharacter = letterText(c_.relativePattern[t - 1]);
                    window =
                        patternCharacter == "?" || patternCharacter == characterAt(word, s + t - 1);
                }
                found = window;
            }
            if (!found) return false;
        }

        // 6. Excluded letters: positions in order, letters in list order.
        for (long long p = 1; p <= n; ++p)
            for (const char letter : c_.excludedLetters)
                if (characterAt(word, p) == letterText(letter)) return false;

        // 7. Excluded at position.
        for (const LetterAtPosition& excluded : c_.excludedAtPosition)
            if (characterAt(word, excluded.position + endShift) == letterText(excluded.letter))
                return false;
        return true;
    }

  private:
    // The character at 1-based position p, lower-cased, or the empty text
    // outside the word.
    static std::string characterAt(std::string_view word, long long p) {
        if (p < 1 || p > static_cast<long long>(word.size())) return {};
        return std::string(1, lower(word[static_cast<std::size_t>(p - 1)]));
    }
    static char lower(char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    static std::string letterText(char letter) { return std::string(1, lower(letter)); }

    SearchCriteria c_;
};

}  // namespace lettrix::testing
