#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "wordlist/LetterNeeds.h"

namespace lettrix {

// A plain text is one whose every field is a whole line: it holds no comma,
// no double quote, no blank and no tab. Almost every word list is plain, and
// its words are then simply the runs of bytes between line ends (CR or LF),
// an empty line being no word: the field reader's rules, which cost a test
// of every field, have nothing to do there. A scan checks that a text is
// plain and counts its words in one vector pass, so that it knows where the
// list's capacity ends before it looks at a word, and then reads only the
// words it needs.
struct PlainShape {
    bool plain = true;
    std::int64_t words = 0;  // the words of a plain text; 0 when not plain
    // A NUL byte, which makes the text no text at all (kNulBytesReason):
    // found in the same pass, so a reader need not look for it apart.
    // Such a text is not plain either.
    bool holdsNul = false;

    bool operator==(const PlainShape&) const = default;
};

// The vector paths, for tests that hold them to the scalar one.
enum class PlainPath { Scalar, Sse2, Avx2 };

// The widest path this processor runs.
PlainPath bestPlainPath() noexcept;

// Whether `text` is plain and, if so, how many words it holds.
PlainShape plainShapeOf(std::string_view text, PlainPath path = bestPlainPath()) noexcept;

// Where the `n`-th word (from 1) of a plain text ends: the offset just past
// its last byte. The text's size when it holds fewer words.
std::size_t plainWordEnd(std::string_view text, std::int64_t n) noexcept;

// Bit i set when byte i of the 64 at `bytes` is a CR or LF. Inline: a scan
// asks it of every 64 bytes of a list, and a call costs as much as it does.
inline std::uint64_t lineEndBitsOf64(const char* bytes) noexcept {
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    std::uint64_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * i));
        const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr));
        bits |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(hits)))
                << (16 * i);
    }
    return bits;
}

// Bit i set when byte block + i of `text` is a CR or LF; bits past the end
// of the text are clear.
std::uint64_t lineEndBitsOfTail(std::string_view text, std::size_t block) noexcept;
inline std::uint64_t lineEndBits(std::string_view text, std::size_t block) noexcept {
    if (block + 64 <= text.size()) [[likely]]
        return lineEndBitsOf64(text.data() + block);
    return lineEndBitsOfTail(text, block);
}

// Whether `c` ends a line.
constexpr bool isLineEnd(char c) noexcept {
    return c == '\n' || c == '\r';
}

// Hands `word` every word of a plain text in order, as forEachWord would.
template <typename Word>
void forEachPlainWord(std::string_view text, Word&& word) {
    std::size_t begin = 0;
    for (std::size_t block = 0; block < text.size(); block += 64) {
        for (std::uint64_t bits = lineEndBits(text, block); bits != 0; bits &= bits - 1) {
            const std::size_t end = block + static_cast<std::size_t>(__builtin_ctzll(bits));
            if (end > begin) word(text.substr(begin, end - begin));
            begin = end + 1;
        }
    }
    if (begin < text.size()) word(text.substr(begin));
}

// Bit i set when byte block + i of `text` is `letter` (a-z) in either case;
// bits past the end of the text are clear.
std::uint64_t letterBitsOfTail(std::string_view text, std::size_t block, char letter) noexcept;
inline std::uint64_t letterBits(std::string_view text, std::size_t block, char letter) noexcept {
    if (block + 64 > text.size()) [[unlikely]]
        return letterBitsOfTail(text, block, letter);
    const __m128i caseBit = _mm_set1_epi8(0x20);
    const __m128i wanted = _mm_set1_epi8(letter);
    std::uint64_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i v =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + block + 16 * i));
        const __m128i hits = _mm_cmpeq_epi8(_mm_or_si128(v, caseBit), wanted);
        bits |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(hits)))
                << (16 * i);
    }
    return bits;
}

// Hands `word` the words of a plain text, in order, that meet `needs`
// (some letter asked for). The places of the letters are found as bits of
// each 64 bytes beside the line ends, so a word is judged by an AND and a
// test of bits for each letter it must hold, over this block's bits and the
// last one's for a word that began there; only a word longer than a block
// is read byte by byte.
template <typename Word>
void forEachPlainWordMeeting(std::string_view text, const LetterNeeds& needs, Word&& word) {
    // The letters held, and whether each must be held twice.
    char held[26];
    bool twice[26];
    int heldCount = 0;
    for (std::uint32_t letters = needs.once | needs.twice; letters != 0; letters &= letters - 1) {
        const int i = __builtin_ctz(letters);
        held[heldCount] = static_cast<char>('a' + i);
        twice[heldCount++] = (needs.twice >> i & 1u) != 0;
    }
    // Each letter's places in this block and in the last one.
    std::uint64_t places[26] = {};
    std::uint64_t lastPlaces[26] = {};
    std::uint64_t banned = 0;
    std::uint64_t lastBanned = 0;
    // `last`, `now`: the word's bits in the last block and in this one.
    const auto meets = [&](std::uint64_t last, std::uint64_t now) __attribute__((always_inline)) {
        if (((lastBanned & last) | (banned & now)) != 0) return false;
        for (int j = 0; j < heldCount; ++j) {
            const std::uint64_t before = lastPlaces[j] & last;
            const std::uint64_t here = places[j] & now;
            // Twice: two bits in one block, or one in each.
            const bool holds = twice[j] ? ((before & (before - 1)) | (here & (here - 1))) != 0 ||
                                              (before != 0 && here != 0)
                                        : (before | here) != 0;
            if (!holds) return false;
        }
        return true;
    };
    std::size_t begin = 0;
    for (std::size_t block = 0; block < text.size(); block += 64) {
        lastBanned = std::exchange(banned, 0);
        for (std::uint32_t letters = needs.none; letters != 0; letters &= letters - 1)
            banned |= letterBits(text, block, static_cast<char>('a' + __builtin_ctz(letters)));
        for (int j = 0; j < heldCount; ++j)
            lastPlaces[j] = std::exchange(places[j], letterBits(text, block, held[j]));
        for (std::uint64_t bits = lineEndBits(text, block); bits != 0; bits &= bits - 1) {
            const std::size_t end = block + static_cast<std::size_t>(__builtin_ctzll(bits));
            if (end > begin) {
                const std::string_view found = text.substr(begin, end - begin);
                // Bits below end - block, which is at most 63, of this block.
                const std::uint64_t belowEnd = (std::uint64_t{1} << (end - block)) - 1;
                if (begin >= block) {
                    if (meets(0, belowEnd & ~((std::uint64_t{1} << (begin - block)) - 1)))
                        word(found);
                } else if (begin + 64 >= block) {
                    if (meets(~((std::uint64_t{1} << (begin + 64 - block)) - 1), belowEnd))
                        word(found);
                } else if (meetsNeeds(found, needs)) {
                    word(found);
                }
            }
            begin = end + 1;
        }
    }
    if (begin < text.size() && meetsNeeds(text.substr(begin), needs)) word(text.substr(begin));
}

// For `count` 64-byte blocks of a plain text from `block` on: bit i of
// starts[k] set when a word starts at block + 64k + i and its byte
// `offset` later is one of `letters` (one to four of a-z) in either case,
// and of ends[k] when that byte is a line end or lies past the text's end.
// `inWord` says whether the byte before `block` lies in a word, and is set
// for the byte after the last block.
void anchoredStarts(std::string_view text, std::size_t block, std::size_t count, std::size_t offset,
                    std::string_view letters, std::uint64_t& inWord, std::uint64_t* starts,
                    std::uint64_t* ends, PlainPath path = bestPlainPath()) noexcept;

// Hands `word` the words of a plain text, in order, whose byte at `offset`
// (from 0) is one of `letters` (one to four of a-z) in either case. The word
// starts and the places of the letters `offset` bytes later are found as
// bits, 4 KiB at a time, so a word is looked at only when both agree.
template <typename Word>
void forEachPlainWordWith(std::string_view text, std::size_t offset, std::string_view letters,
                          Word&& word, PlainPath path = bestPlainPath()) {
    constexpr std::size_t kBlocks = 64;
    std::uint64_t starts[kBlocks];
    std::uint64_t ends[kBlocks];
    std::uint64_t inWord = 0;
    for (std::size_t chunk = 0; chunk < text.size(); chunk += 64 * kBlocks) {
        const std::size_t blocks = std::min(kBlocks, (text.size() - chunk + 63) / 64);
        anchoredStarts(text, chunk, blocks, offset, letters, inWord, starts, ends, path);
        for (std::size_t k = 0; k < blocks; ++k) {
            for (std::uint64_t hits = starts[k]; hits != 0; hits &= hits - 1) {
                const auto bit = static_cast<unsigned>(__builtin_ctzll(hits));
                const std::size_t begin = chunk + 64 * k + bit;
                // The word's end from the same bits: in its block, in a
                // later one of the chunk, or byte by byte past the chunk.
                std::uint64_t later = bit == 63 ? 0 : ends[k] & (~std::uint64_t{0} << (bit + 1));
                std::size_t at = k;
                while (later == 0 && ++at < blocks)
                    later = ends[at];
                std::size_t end = 0;
                if (later != 0) {
                    end = chunk + 64 * at + static_cast<std::size_t>(__builtin_ctzll(later));
                } else {
                    end = chunk + 64 * blocks;
                    while (end < text.size() && !isLineEnd(text[end]))
                        ++end;
                }
                end = std::min(end, text.size());
                if (end - begin > offset) word(text.substr(begin, end - begin));
            }
        }
    }
}

// The word of a plain text that holds the byte at `at`, which is no line end.
inline std::string_view plainWordAround(std::string_view text, std::size_t at) noexcept {
    std::size_t begin = at;
    while (begin > 0 && !isLineEnd(text[begin - 1]))
        --begin;
    std::size_t end = at + 1;
    while (end < text.size() && !isLineEnd(text[end]))
        ++end;
    return text.substr(begin, end - begin);
}

}  // namespace lettrix
