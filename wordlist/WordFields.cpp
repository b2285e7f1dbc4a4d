/*
 * Turns a block of text into a 64-bit mask of its commas, CRs and LFs, sixteen bytes at a time
 * with SSE2 and byte by byte elsewhere, with the same result. A full block is read in place; a
 * shorter last one goes through a zero-filled copy.
 */
#include "wordlist/WordFields.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lettrix {
namespace {

std::uint64_t bitsOf64(const char* bytes) noexcept {
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    std::uint64_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * i));
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, comma), _mm_cmpeq_epi8(chunk, cr)),
                         _mm_cmpeq_epi8(chunk, lf));
        // A comma at byte 18 is bit 2 of chunk 1, and the shift by 16 makes it bit 18.
        bits |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(hits)))
                << (16 * i);
    }
    return bits;
#else
    std::uint64_t bits = 0;
    for (int i = 0; i < 64; ++i)
        if (bytes[i] == ',' || bytes[i] == '\r' || bytes[i] == '\n') bits |= std::uint64_t{1} << i;
    return bits;
#endif
}

}  // namespace

std::uint64_t separatorBits(std::string_view text, std::size_t block) noexcept {
    if (block + 64 <= text.size()) return bitsOf64(text.data() + block);
    // The last, short block: zero bytes beyond the end are no separators.
    char tail[64] = {};
    // Needs block <= text.size(), or the unsigned subtraction wraps; forEachField's loop stays
    // below it.
    std::memcpy(tail, text.data() + block, text.size() - block);
    return bitsOf64(tail);
}

}  // namespace lettrix
