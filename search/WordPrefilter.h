#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "search/WordSignatures.h"

namespace lettrix {

// What a query asks of a loaded list's per-word data (WordSignatures) before
// it reads a word: tests that every word it takes passes, made of masks and
// compares over contiguous arrays, so that one pass over the list, many words
// to a register, turns most words away before the full test runs on the few
// left. Each query derives its own; the default passes every word.
//
// A word passes when each of these holds, its letters, twice and thrice as
// WordSignatures records them:
// - its length (at most 255) lies in shortest..longest, or its letters hold
//   one of `lengthEscape` (tiles count letters, not the bytes they skip);
// - its letters hold all of `need` and none of `refuse`; the same of twice
//   and of thrice;
// - the kind of its first, second, last but one and last byte are among
//   `firstIn`, `secondIn`, `penultIn`, `lastIn`, and with `endsAlike` the
//   first and the last are one letter a-z;
// - it holds a run of at least `leastVowelRun` of a e i o u and one of at
//   least `leastOtherRun` of the other letters a-z (either case, at most
//   15 each, as the data records them);
// - it holds at most `mostOutside` of the letters `outside` (a blank tile
//   covers one), and at least `leastOnce` of `onceSome`, `leastTwice` of
//   `twiceSome` twice, `leastThrice` of `thriceSome` three times (letter
//   variables, each its own letter).
// When `decides` is set, a word that passes is taken: the query asks nothing
// beyond these.
struct WordPrefilter {
    std::uint32_t shortest = 0;
    std::uint32_t longest = 255;
    std::uint32_t lengthEscape = 0;
    std::uint32_t need = 0;
    std::uint32_t refuse = 0;
    std::uint32_t needTwice = 0;
    std::uint32_t refuseTwice = 0;
    std::uint32_t needThrice = 0;
    std::uint32_t refuseThrice = 0;
    std::uint32_t firstIn = ~std::uint32_t{0};
    std::uint32_t lastIn = ~std::uint32_t{0};
    std::uint32_t secondIn = ~std::uint32_t{0};
    std::uint32_t penultIn = ~std::uint32_t{0};
    bool endsAlike = false;
    std::uint32_t outside = 0;
    std::uint32_t mostOutside = 32;
    std::uint32_t onceSome = 0;
    std::uint32_t leastOnce = 0;
    std::uint32_t twiceSome = 0;
    std::uint32_t leastTwice = 0;
    std::uint32_t thriceSome = 0;
    std::uint32_t leastThrice = 0;
    std::uint32_t leastVowelRun = 0;
    std::uint32_t leastOtherRun = 0;
    bool decides = false;
    // The compiler's plain vector code even where the processor has AVX2,
    // for tests that hold the one to the other.
    bool plainPath = false;

    // The lengths min..max of a query, saturated to what the data records.
    void setLengths(std::size_t min, std::size_t max) noexcept {
        shortest = static_cast<std::uint32_t>(std::min<std::size_t>(min, 255));
        longest = static_cast<std::uint32_t>(std::min<std::size_t>(max, 255));
        if (max < min) shortest = longest = 255;
    }

    // Whether it tests nothing but a shortest length: then it turns few
    // words away, and asking every word costs less than finding those.
    bool testsShortestOnly() const noexcept;

    // What a word that both take passes: every test of each. A count test
    // of each kind is kept from one of them, so the two together decide
    // only when both do and none was dropped.
    WordPrefilter both(const WordPrefilter& other) const noexcept;
};

// Calls visit(i) for each position first..last (inclusive) of `signatures`
// whose word passes `filter`, in ascending order. The data is tested a
// block of kCandidateBlock words at a time, with AVX2 where the processor
// has it.
inline constexpr int kCandidateBlock = 512;

// The positions of one block, from `first`, `count` words: bit k of
// passed[k / 64] for position first + k.
void testBlock(const WordSignatures& signatures, int first, int count, const WordPrefilter& filter,
               std::array<std::uint64_t, kCandidateBlock / 64>& passed) noexcept;

// The same, a block at a time: visitBlock(positions, count) with the
// positions that passed, ascending, of each block in turn.
template <typename VisitBlock>
void forEachCandidateBlock(const WordSignatures& signatures, int first, int last,
                           const WordPrefilter& filter, VisitBlock&& visitBlock) {
    std::array<std::uint64_t, kCandidateBlock / 64> passed{};
    std::array<int, kCandidateBlock> positions{};
    for (int block = first; block <= last; block += kCandidateBlock) {
        const int count = std::min(kCandidateBlock, last - block + 1);
        testBlock(signatures, block, count, filter, passed);
        int found = 0;
        for (std::size_t w = 0; w < passed.size(); ++w)
            for (std::uint64_t bits = passed[w]; bits != 0; bits &= bits - 1)
                positions[static_cast<std::size_t>(found++)] =
                    block + static_cast<int>(w * 64) + __builtin_ctzll(bits);
        if (found > 0) visitBlock(positions.data(), found);
    }
}

template <typename Visit>
void forEachCandidate(const WordSignatures& signatures, int first, int last,
                      const WordPrefilter& filter, Visit&& visit) {
    forEachCandidateBlock(signatures, first, last, filter,
                          [&visit](const int* positions, int count) {
                              for (int k = 0; k < count; ++k)
                                  visit(positions[k]);
                          });
}

}  // namespace lettrix
