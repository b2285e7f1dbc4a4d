#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SearchCriteria.h"
#include "WordSignatures.h"

namespace lettrix {

// The per-word test of a run. Its answer is that of the plain tests, in
// their order: length, end anchoring, position locks, required letters,
// relative pattern, excluded letters, excluded at position. They form one
// conjunction, so the matcher is free to reorder them: it rejects by length
// and by letter masks first, and reads a word's letters only after that.
// Built once per run; matching allocates nothing.
class WordMatcher {
public:
    explicit WordMatcher(const SearchCriteria& criteria);

    // For any word, e.g. one of a previous result set.
    bool matches(std::string_view word) const noexcept {
        return matches(word, WordSignature::of(word));
    }

    // For a list word whose signature was computed when the list was loaded.
    bool matches(std::string_view word, const WordSignature& signature) const noexcept;

private:
    // A letter the word must hold at least `count` times, when the masks
    // alone cannot tell (three times or more, or not a..z).
    struct CountedLetter {
        char letter;
        int count;
    };

    void setLengthBounds(const SearchCriteria& criteria);
    void addRequired(const RequiredLetter& required);
    void addExcluded(char letter);

    bool lettersFit(const WordSignature& signature) const noexcept {
        return (signature.letters & required_) == required_ &&
               (signature.repeated & requiredTwice_) == requiredTwice_ &&
               (signature.letters & excluded_) == 0;
    }
    bool locksHold(std::string_view word, std::ptrdiff_t shift) const noexcept;
    bool countsHold(std::string_view word) const noexcept;
    bool excludedAtPositionsHold(std::string_view word, std::ptrdiff_t shift) const noexcept;
    bool patternFound(std::string_view word) const noexcept;

    // Lengths that pass the length filter and the end anchoring, inclusive.
    std::size_t shortest_ = 0;
    std::size_t longest_ = 0;
    std::uint32_t required_ = 0;       // letters needed at least once
    std::uint32_t requiredTwice_ = 0;  // letters needed at least twice
    std::uint32_t excluded_ = 0;
    std::vector<CountedLetter> counted_;
    std::string excludedOthers_;  // excluded characters outside a..z
    std::vector<LetterAtPosition> locks_;
    std::vector<LetterAtPosition> excludedAt_;
    std::string pattern_;  // empty when no pattern is in force
    bool patternInForce_ = false;
    bool lockToEnd_ = false;
    int endSpan_ = 0;
};

}  // namespace lettrix
