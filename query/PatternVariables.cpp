// The agreement of a pattern's letter variables: the part of matching that
// only patterns with digits pay for.
#include "query/Pattern.h"

#include <algorithm>
#include <bit>

#include "text/Letter.h"

namespace lettrix::query {
namespace {

// Whether `bits` has at least `count` bits set, for the few a pattern's
// variables ask: without a processor's own bit count (none is assumed at
// build time), std::popcount is a call into the runtime.
constexpr bool atLeastBits(std::uint32_t bits, std::size_t count) noexcept {
    for (; count > 0 && bits != 0; --count)
        bits &= bits - 1;
    return count == 0;
}

constexpr unsigned char folded(unsigned char c) noexcept {
    return static_cast<unsigned char>(text::lowerCased(static_cast<char>(c)));
}

}  // namespace

// Binds the variables of positions first..first+count to the bytes there.
// The positions' classes already let only letters through, none written out
// in the pattern; what is left is that one digit keeps one letter and two
// digits never share one.
bool Pattern::bindRun(std::size_t first, std::size_t count, const unsigned char* bytes,
                      Bindings& bindings) const noexcept {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t variable = variableOf_[first + i];
        if (variable == 0) continue;
        const unsigned char letter = folded(bytes[i]);
        unsigned char& bound = bindings.letter[variable];
        if (bound == letter) continue;
        const std::uint32_t bit = std::uint32_t{1} << (letter - 'a');
        if (bound != 0 || (bindings.taken & bit) != 0) return false;
        bound = letter;
        bindings.taken |= bit;
    }
    return true;
}

// Whether the segment's variables are all bound already: it then binds
// nothing, and like a segment without variables is best placed leftmost.
bool Pattern::bindsNothing(const Segment& segment, const Bindings& bindings) const noexcept {
    for (std::size_t i = 0; i < segment.length; ++i)
        if (bindings.letter[variableOf_[segment.begin + i]] == 0 &&
            variableOf_[segment.begin + i] != 0)
            return false;
    return true;
}

// Places middle segments index.. inside bytes[from, to). A segment that
// binds no variable goes to its leftmost place, as without variables (moving
// it left binds nothing and leaves the most room after it); one that binds
// some is tried at every place it fits, as the letters it binds there
// constrain the segments after it.
bool Pattern::placeMiddle(std::size_t index, const unsigned char* bytes, std::size_t from,
                          std::size_t to, const Bindings& bindings) const noexcept {
    if (index == middle_.size()) return true;
    const Segment& segment = middle_[index];
    if (!middleHasVariable_[index]) {
        const std::size_t at = findSegment(segment, bytes, from, to);
        return at != to && placeMiddle(index + 1, bytes, at + segment.length, to, bindings);
    }
    const bool leftmostOnly = bindsNothing(segment, bindings);
    for (std::size_t at = from; (at = findSegment(segment, bytes, at, to)) != to; ++at) {
        Bindings tried = bindings;
        if (!bindRun(segment.begin, segment.length, bytes + at, tried)) continue;
        if (placeMiddle(index + 1, bytes, at + segment.length, to, tried)) return true;
        if (leftmostOnly) return false;
    }
    return false;
}

// Whether the word has enough repeated letters for the variables: the k-th
// most frequent variable needs k distinct letters that occur at least as
// often as it does. Most words of a list fail this at once for a shape such
// as *1*1*1* (some letter three times), so few are left to place.
bool Pattern::repeatsEnough(std::string_view word,
                            const std::array<std::uint32_t, 4>& seen) const noexcept {
    constexpr std::size_t kDepth = 4;
    for (std::size_t k = 0; k < variableCounts_.size(); ++k) {
        const std::uint32_t need = variableCounts_[k];
        if (need > kDepth) return repeatsEnoughCounted(word);
        if (!atLeastBits(seen[need - 1], k + 1)) return false;
    }
    return true;
}

// seen[k]: the letters met at least k + 1 times among bytes from..to of
// `word`, one pass without a branch on the letters. Four values, not an
// array the loop indexes: the compilers keep an array in memory, or shuffle
// it through vector registers, at a cost several times the test's own.
std::array<std::uint32_t, 4> Pattern::repeats(std::string_view word, std::size_t from,
                                              std::size_t to) noexcept {
    std::uint32_t once = 0;
    std::uint32_t twice = 0;
    std::uint32_t thrice = 0;
    std::uint32_t more = 0;
    for (std::size_t i = from; i < to; ++i) {
        const unsigned letter = (static_cast<unsigned char>(word[i]) | 0x20u) - 'a';
        const std::uint32_t bit = letter < 26 ? std::uint32_t{1} << letter : 0;
        more |= thrice & bit;
        thrice |= twice & bit;
        twice |= once & bit;
        once |= bit;
    }
    return {once, twice, thrice, more};
}

bool Pattern::repeatsEnoughCounted(std::string_view word) const noexcept {
    std::array<std::uint32_t, 26> counts{};
    for (const char c : word) {
        const unsigned letter = (static_cast<unsigned char>(c) | 0x20u) - 'a';
        if (letter < 26) ++counts[letter];
    }
    for (std::size_t k = 0; k < variableCounts_.size(); ++k) {
        std::size_t often = 0;
        for (const std::uint32_t count : counts)
            often += count >= variableCounts_[k];
        if (often <= k) return false;
    }
    return true;
}

// For a pattern with a variable in some middle segment, once the word fits
// the classes of every position (with the middle segments at their leftmost
// places) and the fixed places agree: whether some placement of the middle
// segments makes all the variables agree. The head and the tail have fixed
// places.
bool Pattern::bindsVariables(std::string_view word) const noexcept {
    const auto* bytes = reinterpret_cast<const unsigned char*>(word.data());
    const std::size_t n = word.size();
    Bindings bindings;
    const std::size_t tailFirst = classes_.size() - tailLength_;
    const std::array<std::uint32_t, 4> seen = repeats(word, 0, n);
    if (!repeatsEnough(word, seen)) return false;
    if (countsDecide_) return true;
    if (!bindRun(0, headLength_, bytes, bindings) ||
        !bindRun(tailFirst, tailLength_, bytes + n - tailLength_, bindings))
        return false;
    if (loneMiddle_ && n <= kMostLonePlaces) {
        LonePlaces places;
        for (std::size_t i = headLength_; i < n - tailLength_; ++i) {
            const unsigned letter = folded(bytes[i]) - 'a';
            if (letter < 26) places.at[letter] |= std::uint32_t{1} << i;
        }
        places.oftener = headLength_ == 0 && tailLength_ == 0
                             ? seen
                             : repeats(word, headLength_, n - tailLength_);
        return placeLoneVariables(1, places, headLength_, n - tailLength_, bindings);
    }
    return placeMiddle(0, bytes, headLength_, n - tailLength_, bindings);
}

bool Pattern::middleIsLoneVariables() const noexcept {
    return std::all_of(middle_.begin(), middle_.end(), [&](const Segment& segment) {
        for (std::size_t i = 0; i < segment.length; ++i)
            if (variableOf_[segment.begin + i] == 0) return false;
        return true;
    });
}

// Gives variables `variable`..9 of the middle letters the word's middle
// holds at least as often as they occur there and their class takes, each
// letter to one variable only, and tries each whole assignment.
bool Pattern::placeLoneVariables(std::size_t variable, const LonePlaces& places, std::size_t from,
                                 std::size_t to, Bindings& bindings) const noexcept {
    while (variable < loneNeed_.size() && loneNeed_[variable] == 0)
        ++variable;
    if (variable == loneNeed_.size()) return loneVariablesInOrder(places, from, to, bindings);
    const std::size_t need = loneNeed_[variable];
    std::uint32_t often = 0;
    if (need <= places.oftener.size()) {
        often = places.oftener[need - 1];
    } else {
        for (std::size_t letter = 0; letter < 26; ++letter)
            if (atLeastBits(places.at[letter], need)) often |= std::uint32_t{1} << letter;
    }
    if (const unsigned char bound = bindings.letter[variable]; bound != 0)
        return (often >> (bound - 'a') & 1u) != 0 &&
               placeLoneVariables(variable + 1, places, from, to, bindings);
    for (std::uint32_t free = often & ~bindings.taken & variableLetters_; free != 0;
         free &= free - 1) {
        const auto letter = static_cast<unsigned>(std::countr_zero(free));
        const std::uint32_t bit = std::uint32_t{1} << letter;
        bindings.letter[variable] = static_cast<unsigned char>('a' + letter);
        bindings.taken |= bit;
        const bool placed = placeLoneVariables(variable + 1, places, from, to, bindings);
        bindings.letter[variable] = 0;
        bindings.taken &= ~bit;
        if (placed) return true;
    }
    return false;
}

// Whether the middle holds the segments, their variables' letters given,
// in order: each segment at its leftmost place after the one before, which
// leaves the most room for the rest. Bit p of `fits` says the segment's
// letters lie from place p on.
bool Pattern::loneVariablesInOrder(const LonePlaces& places, std::size_t from, std::size_t to,
                                   const Bindings& bindings) const noexcept {
    for (const Segment& segment : middle_) {
        if (to < from || to - from < segment.length) return false;
        std::uint32_t fits = ~std::uint32_t{0};
        for (std::size_t i = 0; i < segment.length; ++i)
            fits &= places.at[bindings.letter[variableOf_[segment.begin + i]] - 'a'] >> i;
        fits &= (std::uint32_t{2} << (to - segment.length)) - 1;
        fits &= ~((std::uint32_t{1} << from) - 1);
        if (fits == 0) return false;
        from = static_cast<std::size_t>(std::countr_zero(fits)) + segment.length;
    }
    return true;
}

}  // namespace lettrix::query
