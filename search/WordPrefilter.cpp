/*
 * Tests blocks of a loaded list's per-word data against a WordPrefilter and merges two such
 * filters into one. For a block, testBlock has variantOf work out which optional arrays the filter
 * restricts, takes that variant from the AVX2 or the plain table, and packs the flag bytes it
 * writes into 64-bit masks. The variant number is a contract between variantOf and the tables: a
 * group of tests it leaves out is not made at all. The only shared state is the pair of tables,
 * filled on first use and constant afterwards.
 */
#include "search/WordPrefilter.h"

#include <emmintrin.h>

#include <algorithm>
#include <utility>

namespace lettrix {
namespace {

// The bits set in each lane, by shifts and adds alone, which every vector
// unit has (SSE2 multiplies no 32-bit lanes).
__attribute__((always_inline)) inline std::uint32_t bitCount(std::uint32_t x) noexcept {
    // Counts gather in pairs of bits, then in fours, then in bytes. For 0xB the first step gives
    // 6, the pairs 1 and 2, and the second adds them to 3.
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    x += x >> 8;
    x += x >> 16;
    // The upper bytes still hold partial sums; the total, at most 32, fits the low six bits.
    return x & 0x3Fu;
}

// One flag byte per word, 0xFF when it passes: a loop with no branch and
// no table, which the compiler turns into vector code. Only the arrays a
// filter asks of are read, so that a test of lengths and letters reads nine
// bytes a word.
template <bool kTwice, bool kThrice, bool kEnds, bool kCounts, bool kInner>
__attribute__((always_inline)) inline void flagWords(const WordSignatures& signatures, int first,
                                                     int count, const WordPrefilter& f,
                                                     std::uint8_t* out) noexcept {
    const auto at = static_cast<std::size_t>(first);
    const std::uint8_t* const lengths = signatures.lengths() + at;
    const WordSignature* const both = signatures.signatures() + at;
    const std::uint32_t* const thrice = signatures.thrice() + at;
    const std::uint32_t* const firsts = signatures.firsts() + at;
    const std::uint32_t* const lasts = signatures.lasts() + at;
    const std::uint32_t* const seconds = signatures.seconds() + at;
    const std::uint32_t* const penults = signatures.penults() + at;
    const std::uint8_t* const runs = signatures.runs() + at;
    // The bounds are copied to locals because out is a byte pointer that may alias the filter:
    // fields read in the loop would have to be read again after each store.
    const std::uint32_t secondIn = f.secondIn;
    const std::uint32_t penultIn = f.penultIn;
    const std::uint32_t shortest = f.shortest;
    // Lets one unsigned compare test both bounds. With 4..7 the span is 3: length 7 gives 3 and
    // passes, length 3 wraps to a huge number and fails. It needs shortest <= longest, or the span
    // itself wraps and lets nearly every length through.
    const std::uint32_t span = f.longest - f.shortest;
    const std::uint32_t escape = f.lengthEscape;
    const std::uint32_t need = f.need;
    const std::uint32_t refuse = f.refuse;
    const std::uint32_t needTwice = f.needTwice;
    const std::uint32_t refuseTwice = f.refuseTwice;
    const std::uint32_t needThrice = f.needThrice;
    const std::uint32_t refuseThrice = f.refuseThrice;
    const std::uint32_t firstIn = f.firstIn;
    const std::uint32_t lastIn = f.lastIn;
    // Zero switches the test of equal ends off inside the loop without a branch.
    const std::uint32_t alike = f.endsAlike ? WordSignature::kAtoZ : 0;
    const std::uint32_t outside = f.outside;
    const std::uint32_t mostOutside = f.mostOutside;
    const std::uint32_t onceSome = f.onceSome;
    const std::uint32_t leastOnce = f.leastOnce;
    const std::uint32_t twiceSome = f.twiceSome;
    const std::uint32_t leastTwice = f.leastTwice;
    const std::uint32_t thriceSome = f.thriceSome;
    const std::uint32_t leastThrice = f.leastThrice;
    const std::uint32_t leastVowelRun = f.leastVowelRun;
    const std::uint32_t leastOtherRun = f.leastOtherRun;
    // Each test a 0 or 1, and'ed without a branch.
    const auto one = [](bool test) __attribute__((always_inline)) {
        return static_cast<std::uint32_t>(test);
    };
    for (int k = 0; k < count; ++k) {
        const std::uint32_t l = both[k].letters;
        std::uint32_t ok =
            one(static_cast<std::uint32_t>(lengths[k]) - shortest <= span) | one((l & escape) != 0);
        // A mask of 0 passes every word, so these two tests need no variant of their own.
        ok &= one((l & need) == need) & one((l & refuse) == 0);
        if constexpr (kTwice) {
            const std::uint32_t t = both[k].repeated;
            ok &= one((t & needTwice) == needTwice) & one((t & refuseTwice) == 0);
            if constexpr (kCounts) ok &= one(bitCount(t & twiceSome) >= leastTwice);
        }
        if constexpr (kThrice) {
            const std::uint32_t h = thrice[k];
            ok &= one((h & needThrice) == needThrice) & one((h & refuseThrice) == 0);
            if constexpr (kCounts) ok &= one(bitCount(h & thriceSome) >= leastThrice);
        }
        if constexpr (kEnds)
            ok &= one((firsts[k] & firstIn) != 0) & one((lasts[k] & lastIn) != 0) &
                  one(((firsts[k] & lasts[k] & alike) != 0) | (alike == 0));
        // The low four bits of a runs byte are the vowel run, the high four the other: 0x32 means
        // 2 vowels and 3 others in a row.
        if constexpr (kInner)
            ok &= one((seconds[k] & secondIn) != 0) & one((penults[k] & penultIn) != 0) &
                  one((runs[k] & 15u) >= leastVowelRun) & one((runs[k] >> 4) >= leastOtherRun);
        if constexpr (kCounts)
            ok &= one(bitCount(l & outside) <= mostOutside) &
                  one(bitCount(l & onceSome) >= leastOnce);
        // 0 - 1 wraps to all ones, so a pass becomes 0xFF, whose top bit testBlock collects.
        out[k] = static_cast<std::uint8_t>(0u - ok);
    }
}

using FlagWords = void (*)(const WordSignatures&, int, int, const WordPrefilter&,
                           std::uint8_t*) noexcept;

template <bool... kReads>
void flagPlain(const WordSignatures& s, int first, int count, const WordPrefilter& f,
               std::uint8_t* out) noexcept {
    flagWords<kReads...>(s, first, count, f, out);
}

// The forced inlining of flagWords is what compiles its body for AVX2 here. Calling this on a
// processor without AVX2 would hit an illegal instruction, so it is reached only through the
// checked table.
template <bool... kReads>
__attribute__((target("avx2"))) void flagAvx2(const WordSignatures& s, int first, int count,
                                              const WordPrefilter& f, std::uint8_t* out) noexcept {
    flagWords<kReads...>(s, first, count, f, out);
}

// Every variant of one path, indexed by the arrays read (twice 1, thrice 2,
// the ends 4, the counts 8, the second byte, the last but one and the runs
// 16).
template <bool kAvx2>
constexpr std::array<FlagWords, 32> variants() {
    std::array<FlagWords, 32> table{};
    // Bit by bit, the index becomes the template arguments: entry 5 is 1 + 4 and reads twice and
    // the ends. The weights must agree with those variantOf returns.
    [&]<std::size_t... i>(std::index_sequence<i...>) {
        ((table[i] =
              kAvx2
                  ? &flagAvx2<(i & 1) != 0, (i & 2) != 0, (i & 4) != 0, (i & 8) != 0, (i & 16) != 0>
                  : &flagPlain<(i & 1) != 0, (i & 2) != 0, (i & 4) != 0, (i & 8) != 0,
                               (i & 16) != 0>),
         ...);
    }
    (std::make_index_sequence<32>{});
    return table;
}

const std::array<FlagWords, 32>& variantsFor(bool plain) noexcept {
    static const std::array<FlagWords, 32> plainTable = variants<false>();
    static const std::array<FlagWords, 32> bestTable =
        __builtin_cpu_supports("avx2") ? variants<true>() : plainTable;
    return plain ? plainTable : bestTable;
}

// A group counts as used once one of its fields differs from the default that passes every word. A
// filter with needTwice and leastOnce set yields 1 + 8 = 9.
std::size_t variantOf(const WordPrefilter& f) noexcept {
    const bool counts =
        f.mostOutside < 32 || f.leastOnce > 0 || f.leastTwice > 0 || f.leastThrice > 0;
    // leastTwice turns on both this group and the counts, as its test is nested under both flags;
    // the same goes for leastThrice.
    const bool twice = f.needTwice != 0 || f.refuseTwice != 0 || f.leastTwice > 0;
    const bool thrice = f.needThrice != 0 || f.refuseThrice != 0 || f.leastThrice > 0;
    const bool ends =
        f.firstIn != ~std::uint32_t{0} || f.lastIn != ~std::uint32_t{0} || f.endsAlike;
    const bool inner = f.secondIn != ~std::uint32_t{0} || f.penultIn != ~std::uint32_t{0} ||
                       f.leastVowelRun > 0 || f.leastOtherRun > 0;
    return (twice ? 1u : 0u) | (thrice ? 2u : 0u) | (ends ? 4u : 0u) | (counts ? 8u : 0u) |
           (inner ? 16u : 0u);
}

}  // namespace

bool WordPrefilter::testsShortestOnly() const noexcept {
    return longest == 255 && lengthEscape == 0 && need == 0 && refuse == 0 && variantOf(*this) == 0;
}

WordPrefilter WordPrefilter::both(const WordPrefilter& o) const noexcept {
    WordPrefilter b = *this;
    // Two length tests with one escape meet in one; otherwise the one
    // without an escape is kept, which every word both take passes.
    bool dropped = false;
    // (A or E) and (B or E) equals (A and B) or E, so equal escapes lose nothing: 3..8 with 5..12
    // gives 5..8. Ranges that do not meet become 255..255, which keeps the span from wrapping.
    if (lengthEscape == o.lengthEscape) {
        b.shortest = std::max(shortest, o.shortest);
        b.longest = std::min(longest, o.longest);
        if (b.longest < b.shortest) b.shortest = b.longest = 255;
    } else {
        // One range and one escape cannot express both tests, so the result is looser than the
        // pair. If both have an escape, the other filter's test stands.
        dropped = true;
        if (lengthEscape != 0) {
            b.shortest = o.shortest;
            b.longest = o.longest;
            b.lengthEscape = o.lengthEscape;
        }
    }
    b.need |= o.need;
    b.refuse |= o.refuse;
    b.needTwice |= o.needTwice;
    b.refuseTwice |= o.refuseTwice;
    b.needThrice |= o.needThrice;
    b.refuseThrice |= o.refuseThrice;
    // Sets of allowed kinds narrow by intersection, where the needed and refused letters above add
    // up.
    b.firstIn &= o.firstIn;
    b.lastIn &= o.lastIn;
    b.secondIn &= o.secondIn;
    b.penultIn &= o.penultIn;
    b.endsAlike |= o.endsAlike;
    b.leastVowelRun = std::max(leastVowelRun, o.leastVowelRun);
    b.leastOtherRun = std::max(leastOtherRun, o.leastOtherRun);
    // Two counts over different masks do not merge, so the higher threshold wins, with its own
    // mask. With 1 here and 3 in the other, the 3 is kept and the loss recorded, even if the masks
    // are equal.
    const auto keep = [&dropped](std::uint32_t& mask, std::uint32_t& least, std::uint32_t otherMask,
                                 std::uint32_t otherLeast) {
        if (otherLeast == 0) return;
        dropped |= least != 0;
        if (least == 0 || otherLeast > least) {
            mask = otherMask;
            least = otherLeast;
        }
    };
    keep(b.onceSome, b.leastOnce, o.onceSome, o.leastOnce);
    keep(b.twiceSome, b.leastTwice, o.twiceSome, o.leastTwice);
    keep(b.thriceSome, b.leastThrice, o.thriceSome, o.leastThrice);
    // Here the lower limit is the stricter one, and 32 means no limit, as a mask has no more bits.
    if (o.mostOutside < 32) {
        dropped |= mostOutside < 32;
        if (o.mostOutside < mostOutside) {
            b.outside = o.outside;
            b.mostOutside = o.mostOutside;
        }
    }
    b.decides = decides && o.decides && !dropped;
    return b;
}

void testBlock(const WordSignatures& signatures, int first, int count, const WordPrefilter& filter,
               std::array<std::uint64_t, kCandidateBlock / 64>& passed) noexcept {
    // The zeros matter for a short last block: places from count on stay 0 and never show as
    // passed. The alignment is required by the aligned loads below, and count must not exceed
    // kCandidateBlock.
    alignas(16) std::array<std::uint8_t, kCandidateBlock> flags{};
    variantsFor(filter.plainPath)[variantOf(filter)](signatures, first, count, filter,
                                                     flags.data());
    for (std::size_t w = 0; w < passed.size(); ++w) {
        std::uint64_t bits = 0;
        for (std::size_t q = 0; q < 4; ++q) {
            const __m128i bytes =
                _mm_load_si128(reinterpret_cast<const __m128i*>(flags.data() + w * 64 + q * 16));
            // Widened to 64 bits before the shift, which reaches 48. Flag 70 lands in w = 1, q =
            // 0, bit 6.
            bits |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(bytes)))
                    << (q * 16);
        }
        passed[w] = bits;
    }
}

}  // namespace lettrix
