#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "query/ByteClass.h"
#include "query/LengthBounds.h"
#include "query/ShortClass.h"
#include "search/AnchoredLetter.h"
#include "search/WordPrefilter.h"
#include "wordlist/ShortWord.h"

namespace lettrix::query {

struct PatternCompile;

// The letters of @ and of #, English unless a language says otherwise.
struct PatternVowels {
    std::string_view vowels = kVowels;
    std::string_view consonants = kConsonants;
};

// One-line pattern matching the whole word: a letter matches itself in either
// case; ? or . any one character; * any run, also none; [abc] one of the set,
// [^abc] or [!abc] one not in it, ranges [a-e]; @ a vowel (aeiou); # a letter
// a-z that is not a vowel. Any other character matches itself. Inside [...]
// every character stands for itself, apart from a leading ^ or ! and the -
// of a range; a letter there stands for both its cases, and a range's ends
// are read as lower case (so [A-E] is [a-e]).
//
// The digits 1 to 9 are letter variables: each stands for one letter a-z,
// the same digit for the same letter (in either case), different digits for
// different letters, and none for a letter the pattern writes out (so in
// 1a1 the 1 is not a). 12321 is a five-letter palindrome of three distinct
// letters; 1*1 a word that begins and ends with one letter. Inside [...] a
// digit stands for itself, as does 0 anywhere. A pattern with variables
// takes at most kMaxVariableStars stars: each star between two variables
// multiplies the ways to place them, which must stay few enough to try.
//
// Compiled once into a sequence of byte classes split by the stars, so that
// matching a word needs no backtracking and allocates nothing: the length
// bounds first, then the fixed head and tail, then the runs between the
// stars, each found at its leftmost place by one pass over the bytes between.
// With variables, each position of a variable accepts the letters it may
// stand for, so a word that passes those tests has only the variables'
// agreement left to check (and a pattern without them pays one branch).
class Pattern {
  public:
    static constexpr std::size_t kUnbounded = LengthBounds::kUnbounded;
    static constexpr std::size_t kMaxVariableStars = 4;

    using Vowels = PatternVowels;
    static PatternCompile compile(std::string_view text, Vowels vowels = {});

    // Inline, because a scan asks this of every word of the list and most
    // words fail on their length alone.
    bool matches(std::string_view word) const noexcept {
        if (!lengths_.contains(word.size())) return false;
        // Tested before the classes, so that a pattern without variables
        // runs exactly the tests it ran before there were any.
        if (hasVariables_)
            return matchesInside(word) && fixedAgree(word) &&
                   (!middleBinds_ || bindsVariables(word));
        return matchesInside(word);
    }

    // The lengths a matching word can have: both equal without a star;
    // maxLength() is kUnbounded with one.
    std::size_t minLength() const noexcept { return lengths_.min(); }
    std::size_t maxLength() const noexcept { return lengths_.max(); }
    bool hasStar() const noexcept { return hasStar_; }
    bool hasVariables() const noexcept { return !variableOf_.empty(); }

    // The pattern as it was written.
    const std::string& text() const noexcept { return text_; }

    // The longest run of letters, lower case, that every matching word
    // holds in that order (each in either case), or "": a scan of a list
    // looks for it first and tests only the words that hold it.
    std::string requiredRun() const;
    // The letters, lower case, that every matching word ends with (each in
    // either case), or "": the run a scan may seek at line ends only.
    std::string endingRun() const;
    // The letters every matching word holds at a fixed place from its start:
    // a letter, or a set of up to four letters (any one of them).
    std::vector<AnchoredLetter> anchoredLetters() const;
    // What every matching word's per-word data passes (WordPrefilter): the
    // letters it writes out and where, the variables' repeats, the lengths.
    WordPrefilter prefilter() const;

    // A position whose place in a matching word is fixed: before the first
    // star it counts from the word's start, after the last one from its end
    // (offset 1 is the first, or the last, letter). Only positions that rule
    // some byte out are listed; ? takes every one.
    struct FixedPosition {
        std::size_t element;  // index among the pattern's non-star positions
        std::size_t offset;
        bool fromEnd;
        std::string_view text;  // as written: "r", "[aeiou]", "@"
    };
    std::vector<FixedPosition> fixedPositions() const;

    // The same pattern with every fixed position but `kept` taking any byte;
    // with kNoPosition, with all of them so. Telling a word why it fails asks
    // each fixed position alone of the matcher itself, so the answer comes
    // from the very test a search makes.
    static constexpr std::size_t kNoPosition = std::numeric_limits<std::size_t>::max();
    Pattern keepingOnly(std::size_t kept) const;

  private:
    // The runs of vowels and of other letters every matching word holds.
    void addLetterRuns(WordPrefilter& filter) const;
    // For each byte, bit i is set when position i of a segment accepts it.
    using SegmentTable = std::array<std::uint64_t, 256>;
    static constexpr std::uint32_t kNoTable = std::numeric_limits<std::uint32_t>::max();

    // A run of positions between two stars: classes_[begin, begin + length),
    // and the index of its table in tables_ (kNoTable for a run too long
    // for one 64-bit word, or past the number of tables a pattern keeps,
    // searched position by position instead).
    struct Segment {
        std::uint32_t begin;
        std::uint32_t length;
        std::uint32_t table;
    };

    Pattern() = default;
    // The word's length is within the pattern's bounds. Inline as well, as
    // a call per word costs as much as the tests themselves.
    bool matchesInside(std::string_view word) const noexcept {
        const auto* bytes = reinterpret_cast<const unsigned char*>(word.data());
        const std::size_t n = word.size();
        if (!hasStar_) return fits(bytes, 0, n);
        // The bounds keep the head, the middle and the tail from overlapping.
        // A head that few words pass (un*, s*) turns them away on a branch
        // that is nearly always taken; otherwise head and tail are both
        // tested before one branch on the two, as fits() does.
        if (narrowHead_ && !fits(bytes, 0, headLength_)) return false;
        const bool head = narrowHead_ || fits(bytes, 0, headLength_);
        const bool tail = fits(bytes + n - tailLength_, classes_.size() - tailLength_, tailLength_);
        const bool ends = head & tail;
        // Middle segments of variables alone are placed with the variables.
        if (middle_.empty() || loneMiddle_) return ends;
        if (!ends) return false;
        if (shortMiddle_ && n <= ShortWord::kMaxBytes)
            return middleFitsShort(ShortWord(word), headLength_, n - tailLength_);
        return middleFits(bytes, headLength_, n - tailLength_);
    }

    // Tests every position, without stopping at the first that fails: the
    // outcome of a letter test is a coin toss across the words of a list, so
    // one branch on the combined answer costs far less than a mispredicted
    // branch per position, while the loop's count is the pattern's own and
    // so predictable.
    bool fits(const unsigned char* bytes, std::size_t first, std::size_t count) const noexcept {
        const ByteClass* classes = classes_.data() + first;
        bool all = true;
        for (std::size_t i = 0; i < count; ++i)
            all &= classes[i].contains(bytes[i]);
        return all;
    }
    std::size_t findSegment(const Segment& segment, const unsigned char* bytes, std::size_t from,
                            std::size_t to) const noexcept;
    bool middleFits(const unsigned char* bytes, std::size_t from, std::size_t to) const noexcept;
    bool middleFitsShort(const ShortWord& word, std::size_t from, std::size_t to) const noexcept;

    // Two positions of variables outside the middle segments, whose letters
    // must be equal (one variable) or differ (the first places of two). A
    // place from 0 up counts from the word's start, one below 0 from its end.
    struct FixedCheck {
        std::int32_t first;
        std::int32_t second;
        bool equal;
    };
    // Those checks, without a branch per check: most words of a list fail
    // some, in no predictable order. A variable's position only lets letters
    // through, so setting the case bit is enough to compare letters.
    bool fixedAgree(std::string_view word) const noexcept {
        const auto* bytes = reinterpret_cast<const unsigned char*>(word.data());
        const auto n = static_cast<std::ptrdiff_t>(word.size());
        bool agree = true;
        for (const FixedCheck& check : fixedChecks_) {
            const unsigned a = bytes[check.first >= 0 ? check.first : n + check.first] | 0x20u;
            const unsigned b = bytes[check.second >= 0 ? check.second : n + check.second] | 0x20u;
            agree &= (a == b) == check.equal;
        }
        return agree;
    }

    // The letters the variables stand for so far (0: none yet), and the
    // letters taken by any of them.
    struct Bindings {
        std::array<unsigned char, 10> letter{};
        std::uint32_t taken = 0;
    };
    bool bindsVariables(std::string_view word) const noexcept;
    // `seen`: repeats() of the whole word.
    bool repeatsEnough(std::string_view word,
                       const std::array<std::uint32_t, 4>& seen) const noexcept;
    static std::array<std::uint32_t, 4> repeats(std::string_view word, std::size_t from,
                                                std::size_t to) noexcept;
    bool repeatsEnoughCounted(std::string_view word) const noexcept;
    bool bindsNothing(const Segment& segment, const Bindings& bindings) const noexcept;
    bool bindRun(std::size_t first, std::size_t count, const unsigned char* bytes,
                 Bindings& bindings) const noexcept;
    bool placeMiddle(std::size_t index, const unsigned char* bytes, std::size_t from,
                     std::size_t to, const Bindings& bindings) const noexcept;
    // Middle segments of variables alone (*1*1*1*, *12*21*): each way to
    // give the variables letters the word's middle repeats often enough is
    // tried with one pass over the word, instead of every placement of the
    // segments with every binding.
    bool middleIsLoneVariables() const noexcept;
    // Where each letter lies in a word of at most kMostLonePlaces bytes (bit
    // p: at place p), and the letters it repeats.
    static constexpr std::size_t kMostLonePlaces = 31;
    struct LonePlaces {
        std::array<std::uint32_t, 26> at{};
        // oftener[k]: the letters the middle holds more than k times.
        std::array<std::uint32_t, 4> oftener{};
    };
    bool placeLoneVariables(std::size_t variable, const LonePlaces& places, std::size_t from,
                            std::size_t to, Bindings& bindings) const noexcept;
    bool loneVariablesInOrder(const LonePlaces& places, std::size_t from, std::size_t to,
                              const Bindings& bindings) const noexcept;

    // Every position that is not a star, in pattern order. The head (before
    // the first star) opens it and the tail (after the last star) closes it;
    // the middle segments lie between.
    std::vector<ByteClass> classes_;
    std::vector<Segment> middle_;
    std::vector<SegmentTable> tables_;
    // The middle segments asked of a short word all at once: the distinct
    // classes of their positions, and each position's among them (by its
    // index in classes_), when every one of them can be asked that way and
    // there are at most kMostShortClasses.
    static constexpr std::size_t kMostShortClasses = 8;
    std::vector<ShortClass> shortClasses_;
    std::vector<std::uint8_t> shortClassOf_;
    bool shortMiddle_ = false;
    std::size_t headLength_ = 0;
    bool narrowHead_ = false;  // some head position takes at most 3 letters of 26
    std::size_t tailLength_ = 0;
    LengthBounds lengths_;
    bool hasStar_ = false;
    bool hasVariables_ = false;
    // Only for a pattern with letter variables: the variable 1-9 of each
    // position of classes_ (0 for none), and whether each middle segment
    // holds one.
    std::vector<std::uint8_t> variableOf_;
    std::vector<bool> middleHasVariable_;
    std::vector<FixedCheck> fixedChecks_;
    std::uint32_t variableLetters_ = 0;        // the letters a variable may stand for
    bool loneMiddle_ = false;                  // middleIsLoneVariables(), once
    std::array<std::uint8_t, 10> loneNeed_{};  // per variable: how often the middle holds it
    bool middleBinds_ = false;                 // some middle segment holds a variable
    // One variable, alone between stars, as in *1*1*1*: any letter the word
    // holds often enough can be placed, as its places are in order however
    // they lie, so the count alone decides.
    bool countsDecide_ = false;
    // How often each variable occurs, most often first.
    std::vector<std::uint32_t> variableCounts_;
    std::string text_;
    // Where each of classes_ is written in text_: its start and its length.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans_;

    friend class PatternBuilder;
};

// The longest of the patterns' required runs (a word that matches them all
// holds each), worth seeking first: the vector search for it reads a plain
// list several times faster than the matcher turns its words away.
std::string requiredRunOf(const std::vector<Pattern>& patterns);

struct PatternCompile {
    std::optional<Pattern> pattern;
    // Empty on success; otherwise one line naming the pattern and the fault.
    std::string error;

    bool ok() const noexcept { return pattern.has_value(); }
};

}  // namespace lettrix::query
