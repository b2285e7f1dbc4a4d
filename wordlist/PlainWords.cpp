/*
 * Tells whether a text is a plain word list, counts its words, and finds words by number or by a
 * letter at a fixed offset. The work goes in blocks of 64 bytes: line ends become a mask with bit
 * i for byte i, and word starts are derived from it by shifting. Whether the last byte was inside
 * a word travels on as `inWord`, so blocks must be taken in order. A short end of the text is left
 * to scalar code or masked, and the shape functions give the same answer on each path.
 */
#include "wordlist/PlainWords.h"

#include <immintrin.h>

#include <bit>
#include <cstring>

namespace lettrix {
namespace {

// The bytes that make a field differ from its line: a comma ends it, a
// quote opens a quoted one, blanks and tabs around it are dropped.
constexpr bool isFieldByte(char c) noexcept {
    return c == ',' || c == '"' || c == ' ' || c == '\t';
}

// The count of a plain text's words, and whether it stayed plain, from
// `from` on, the byte before `from` being inside a word when `inWord`.
PlainShape shapeScalar(std::string_view text, std::size_t from, bool inWord,
                       std::int64_t words) noexcept {
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (isFieldByte(c)) return {false, 0};
        const bool lineEnd = isLineEnd(c);
        // Adds one only at the step from a line end into a word, so empty lines count for nothing:
        // "ab\n\nc" gives 2, for the a and the c.
        words += !lineEnd && !inWord;
        inWord = !lineEnd;
    }
    return {true, words};
}

bool holdsNulFrom(std::string_view text, std::size_t from) noexcept {
    return text.find('\0', from) != std::string_view::npos;
}

// Word starts in a 64-byte block: bytes that are no line end after one that
// is. `inWord` carries the last byte of the block before.
inline std::uint64_t wordStarts(std::uint64_t inWords, std::uint64_t& inWord) noexcept {
    // Shifting by one lays each byte's predecessor over it. With bits 0, 1 and 3 in words (1011)
    // and inWord 0, the starts are bits 0 and 3 (1001); with inWord 1, bit 0 continues the word
    // before and only bit 3 is left.
    const std::uint64_t starts = inWords & ~((inWords << 1) | inWord);
    inWord = inWords >> 63;
    return starts;
}

PlainShape shapeSse2(std::string_view text) noexcept {
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i blank = _mm_set1_epi8(' ');
    const __m128i tab = _mm_set1_epi8('\t');
    // Field bytes and NULs are gathered over all blocks and tested once after the loop, which
    // keeps branches out of it. The count made meanwhile is dropped if either turns up.
    __m128i field = _mm_setzero_si128();
    std::uint64_t inWord = 0;
    std::int64_t words = 0;
    std::size_t i = 0;
    __m128i nul = _mm_setzero_si128();
    for (; i + 64 <= text.size(); i += 64) {
        std::uint64_t ends = 0;
        for (int k = 0; k < 4; ++k) {
            const __m128i v =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i + 16 * k));
            nul = _mm_or_si128(nul, _mm_cmpeq_epi8(v, _mm_setzero_si128()));
            const __m128i lineEnd = _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr));
            field = _mm_or_si128(
                field,
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, comma), _mm_cmpeq_epi8(v, quote)),
                             _mm_or_si128(_mm_cmpeq_epi8(v, blank), _mm_cmpeq_epi8(v, tab))));
            ends |=
                static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(lineEnd)))
                << (16 * k);
        }
        // All bytes but line ends count as word bytes here, commas and blanks too; a text that
        // holds those is turned down below, whatever was counted.
        words += std::popcount(wordStarts(~ends, inWord));
    }
    // NUL is tested before the field bytes, so a text with both is reported as holding NUL
    // wherever the two stand. The vectors saw whole blocks only; the search from `i` covers the
    // rest.
    if (_mm_movemask_epi8(nul) != 0 || holdsNulFrom(text, i)) return {false, 0, true};
    if (_mm_movemask_epi8(field) != 0) return {false, 0};
    // The carry goes along, so a word that runs from the last whole block into the tail is not
    // counted twice.
    return shapeScalar(text, i, inWord != 0, words);
}

// The line ends of 32 bytes as bits; the bytes that make the text no plain
// one are gathered into `field`, NUL bytes into `nul`.
__attribute__((target("avx2"), always_inline)) inline std::uint64_t lineEndsAvx2(
    const char* at, __m256i& field, __m256i& nul) noexcept {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    nul = _mm256_or_si256(nul, _mm256_cmpeq_epi8(v, _mm256_setzero_si256()));
    const __m256i lineEnd = _mm256_or_si256(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\n')),
                                            _mm256_cmpeq_epi8(v, _mm256_set1_epi8('\r')));
    const __m256i fieldBytes =
        _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(v, _mm256_set1_epi8(',')),
                                        _mm256_cmpeq_epi8(v, _mm256_set1_epi8('"'))),
                        _mm256_or_si256(_mm256_cmpeq_epi8(v, _mm256_set1_epi8(' ')),
                                        _mm256_cmpeq_epi8(v, _mm256_set1_epi8('\t'))));
    field = _mm256_or_si256(field, fieldBytes);
    // The mask comes as a signed int: without the cast to 32 unsigned bits, a line end in byte 31
    // would spread ones over the upper half of the result.
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(lineEnd));
}

__attribute__((target("avx2,popcnt"))) PlainShape shapeAvx2(std::string_view text) noexcept {
    __m256i field = _mm256_setzero_si256();
    __m256i nul = _mm256_setzero_si256();
    std::uint64_t inWord = 0;
    std::int64_t words = 0;
    std::size_t i = 0;
    for (; i + 64 <= text.size(); i += 64) {
        const std::uint64_t ends = lineEndsAvx2(text.data() + i, field, nul) |
                                   (lineEndsAvx2(text.data() + i + 32, field, nul) << 32);
        words += static_cast<std::int64_t>(_mm_popcnt_u64(wordStarts(~ends, inWord)));
    }
    // testz gives 1 when no bit is set, so its negation means that some byte matched. The order of
    // the tests is that of shapeSse2.
    if (!_mm256_testz_si256(nul, nul) || holdsNulFrom(text, i)) return {false, 0, true};
    if (!_mm256_testz_si256(field, field)) return {false, 0};
    return shapeScalar(text, i, inWord != 0, words);
}

}  // namespace

PlainPath bestPlainPath() noexcept {
    // popcnt is asked for as well as AVX2, because shapeAvx2 is compiled to use both.
    static const PlainPath best = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt")
                                      ? PlainPath::Avx2
                                      : PlainPath::Sse2;
    return best;
}

PlainShape plainShapeOf(std::string_view text, PlainPath path) noexcept {
    // The path is taken as given: Avx2 may be passed only where the processor has AVX2 and popcnt,
    // as bestPlainPath() finds out.
    switch (path) {
        case PlainPath::Avx2:
            return shapeAvx2(text);
        case PlainPath::Sse2:
            return shapeSse2(text);
        case PlainPath::Scalar:
            break;
    }
    // Searched for ahead of the count, since shapeScalar stops at the first field byte and would
    // miss a NUL after it.
    if (holdsNulFrom(text, 0)) return {false, 0, true};
    return shapeScalar(text, 0, false, 0);
}

std::uint64_t lineEndBitsOfTail(std::string_view text, std::size_t block) noexcept {
    // The last, short block: zero bytes beyond the end are no line ends.
    char tail[64] = {};
    // `block` must lie within the text with no more than 64 bytes after it, the size of `tail`. As
    // the padding reads as no line end, a caller that takes the other bits for word bytes must
    // mask off those past the end.
    std::memcpy(tail, text.data() + block, text.size() - block);
    return lineEndBitsOf64(tail);
}

std::uint64_t letterBitsOfTail(std::string_view text, std::size_t block, char letter) noexcept {
    std::uint64_t bits = 0;
    // A block that begins at or past the end of the text gives 0. `letter` must be lower case: 'A'
    // (0x41) with bit 0x20 set is 'a' (0x61), so both cases match it.
    for (std::size_t i = block; i < text.size() && i < block + 64; ++i)
        if ((static_cast<unsigned char>(text[i]) | 0x20u) == static_cast<unsigned char>(letter))
            bits |= std::uint64_t{1} << (i - block);
    return bits;
}

namespace {

// Bit i set when byte block + i of `text` is one of `letters` in either
// case; bits past the end of the text are clear.
std::uint64_t lettersBits(std::string_view text, std::size_t block,
                          std::string_view letters) noexcept {
    std::uint64_t bits = 0;
    for (const char letter : letters)
        bits |= letterBits(text, block, letter);
    return bits;
}

void anchoredStartsSse2(std::string_view text, std::size_t block, std::size_t count,
                        std::size_t offset, std::string_view letters, std::uint64_t& inWord,
                        std::uint64_t* starts, std::uint64_t* ends) noexcept {
    for (std::size_t k = 0; k < count; ++k, block += 64) {
        const std::size_t left = text.size() - block;
        // Three bytes left give the mask 111. A full block is set apart because shifting a 64-bit
        // number by 64 is undefined. Each block must begin no later than the text's end, or `left`
        // would wrap round.
        const std::uint64_t inText =
            left >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << left) - 1;
        const std::uint64_t inWords = ~lineEndBits(text, block) & inText;
        const std::uint64_t first = inWords & ~((inWords << 1) | inWord);
        inWord = inWords >> 63;
        // Bit i of the letters stands for the byte `offset` after byte i, so it lines up with a
        // word starting at i. That byte may lie beyond the word: in "a\ncat" with offset 2 and
        // letter c, the word "a" is marked too. The line ends in `ends` let a caller tell.
        starts[k] = first == 0 ? 0 : first & lettersBits(text, block + offset, letters);
        // Bytes past the end of the text count as line ends here, so a last word without a line
        // end of its own still has an end bit.
        ends[k] = ~inWords;
    }
}

// Four letters compared at once: a set of fewer repeats its first, so that
// one letter costs no branch.
struct WantedAvx2 {
    __m256i letters[4];
};

__attribute__((target("avx2"))) WantedAvx2 wantedAvx2(std::string_view letters) noexcept {
    WantedAvx2 wanted;
    // Takes one to four letters: the first is read whatever the size, and a fifth would not be
    // looked for. "ab" becomes a, b, a, a.
    for (std::size_t i = 0; i < 4; ++i)
        wanted.letters[i] = _mm256_set1_epi8(letters[i < letters.size() ? i : 0]);
    return wanted;
}

// With one letter the other three compares are left out.
template <bool kOne>
__attribute__((target("avx2"))) inline std::uint64_t bitsAvx2(const char* at,
                                                              const WantedAvx2& wanted) noexcept {
    const __m256i caseBit = _mm256_set1_epi8(0x20);
    // A lambda is a function of its own, so it carries the target attribute itself for the AVX2
    // intrinsics to compile.
    const auto half = [&](const char* from) __attribute__((target("avx2"))) {
        const __m256i v =
            _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)), caseBit);
        __m256i hits = _mm256_cmpeq_epi8(v, wanted.letters[0]);
        if constexpr (!kOne)
            hits = _mm256_or_si256(_mm256_or_si256(hits, _mm256_cmpeq_epi8(v, wanted.letters[1])),
                                   _mm256_or_si256(_mm256_cmpeq_epi8(v, wanted.letters[2]),
                                                   _mm256_cmpeq_epi8(v, wanted.letters[3])));
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(hits));
    };
    // The upper half is widened before the shift, as a 32-bit number cannot be shifted by 32.
    return half(at) | (static_cast<std::uint64_t>(half(at + 32)) << 32);
}

__attribute__((target("avx2"))) inline std::uint64_t lineEndsAvx2(const char* at) noexcept {
    const auto half = [](const char* from) __attribute__((target("avx2"))) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
        const __m256i ends = _mm256_or_si256(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\n')),
                                             _mm256_cmpeq_epi8(v, _mm256_set1_epi8('\r')));
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(ends));
    };
    return half(at) | (static_cast<std::uint64_t>(half(at + 32)) << 32);
}

template <bool kOne>
__attribute__((target("avx2"))) void anchoredStartsAvx2(std::string_view text, std::size_t block,
                                                        std::size_t count, std::size_t offset,
                                                        std::string_view letters,
                                                        std::uint64_t& inWord,
                                                        std::uint64_t* starts,
                                                        std::uint64_t* ends) noexcept {
    // The letters' case bit set: both cases compare as the lower one.
    const WantedAvx2 wanted = wantedAvx2(letters);
    std::size_t k = 0;
    // Whole blocks whose letters, `offset` bytes on, lie in the text too.
    for (; k < count && block + offset + 64 <= text.size(); ++k, block += 64) {
        const std::uint64_t lineEnds = lineEndsAvx2(text.data() + block);
        // No mask for the text's end is needed: the loop condition keeps the whole block inside
        // it.
        const std::uint64_t inWords = ~lineEnds;
        const std::uint64_t first = inWords & ~((inWords << 1) | inWord);
        inWord = inWords >> 63;
        starts[k] = first & bitsAvx2<kOne>(text.data() + block + offset, wanted);
        ends[k] = lineEnds;
    }
    // Finishes the blocks near the end, where the bytes `offset` on would pass the text. `block`,
    // `k` and `inWord` have moved along with the loop, so the carry stays right; when k has
    // reached count, nothing is left to do.
    anchoredStartsSse2(text, block, count - k, offset, letters, inWord, starts + k, ends + k);
}

}  // namespace

void anchoredStarts(std::string_view text, std::size_t block, std::size_t count, std::size_t offset,
                    std::string_view letters, std::uint64_t& inWord, std::uint64_t* starts,
                    std::uint64_t* ends, PlainPath path) noexcept {
    // The number of letters is settled here, once for the call, so that the loop over the blocks
    // need not test it.
    if (path == PlainPath::Avx2 && letters.size() == 1)
        return anchoredStartsAvx2<true>(text, block, count, offset, letters, inWord, starts, ends);
    if (path == PlainPath::Avx2)
        return anchoredStartsAvx2<false>(text, block, count, offset, letters, inWord, starts, ends);
    anchoredStartsSse2(text, block, count, offset, letters, inWord, starts, ends);
}

// Gives the position just after the n-th word, counted from 1: 0 when n is not positive, the
// text's size when there are fewer words.
std::size_t plainWordEnd(std::string_view text, std::int64_t n) noexcept {
    if (n <= 0) return 0;
    std::uint64_t inWord = 0;
    for (std::size_t block = 0; block < text.size(); block += 64) {
        const std::size_t bytes = text.size() - block;
        const std::uint64_t inText =
            bytes >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bytes) - 1;
        std::uint64_t starts = wordStarts(~lineEndBits(text, block) & inText, inWord);
        const int count = std::popcount(starts);
        // Skips the block whole, wordStarts having updated the carry. Past this test the block
        // holds at least n starts, so `starts` is not zero when its lowest bit is sought.
        if (count < n) {
            n -= count;
            continue;
        }
        // Each step clears the lowest start. For "ab\ncd\n" and n = 2, starts at 0 and 3 become 3
        // alone, and the end moves from there to 5.
        for (; n > 1; --n)
            starts &= starts - 1;
        std::size_t end = block + static_cast<std::size_t>(__builtin_ctzll(starts));
        // Looks in the text and not in the mask, because the word may run on into later blocks.
        while (end < text.size() && !isLineEnd(text[end]))
            ++end;
        return end;
    }
    return text.size();
}

}  // namespace lettrix
