/*
 * Searches text for a run, ignoring letter case, along a path fixed at construction. The vector
 * paths test the first and last letter at 16 or 32 starting places at once, confirm candidates
 * with sameFrom and leave the tail to findScalar, so each path returns the same leftmost place.
 * They rely on the run having a lower-case letter at both ends.
 */
#include "search/RunFinder.h"

#include <immintrin.h>

namespace lettrix {
namespace {

// A letter's case bit set: both cases of a letter read as its lower case.
// Other bytes may read as a letter this way, never a letter as another.
constexpr unsigned char kCaseBit = 0x20;

// The caller must make sure that run.size() bytes can be read from `at`. Only the text's byte gets
// the case bit, so a capital in the run would never match.
bool sameFrom(const char* at, const std::string& run, std::size_t first) noexcept {
    for (std::size_t i = first; i < run.size(); ++i) {
        if (run[i] == '?') {
            if (at[i] == '\n' || at[i] == '\r') return false;
            continue;
        }
        if ((static_cast<unsigned char>(at[i]) | kCaseBit) != static_cast<unsigned char>(run[i]))
            return false;
    }
    return true;
}

std::size_t findScalar(std::string_view text, std::size_t from, const std::string& run) noexcept {
    if (text.size() < run.size()) return std::string_view::npos;
    for (std::size_t i = from; i + run.size() <= text.size(); ++i)
        if (sameFrom(text.data() + i, run, 0)) return i;
    return std::string_view::npos;
}

std::size_t findSse2(std::string_view text, std::size_t from, const std::string& run) noexcept {
    const __m128i first = _mm_set1_epi8(static_cast<char>(run.front()));
    const __m128i last = _mm_set1_epi8(static_cast<char>(run.back()));
    const __m128i caseBit = _mm_set1_epi8(static_cast<char>(kCaseBit));
    const std::size_t n = run.size();
    std::size_t i = from;
    // While a whole register of last letters can be read; the rest by the
    // scalar path.
    for (; i + n - 1 + 16 <= text.size(); i += 16) {
        const char* at = text.data() + i;
        const __m128i a =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), caseBit);
        // Loaded n - 1 bytes further on, so that bit k of both comparisons speaks of the same
        // start, i + k.
        const __m128i b =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at + n - 1)), caseBit);
        auto bits = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        // Takes the lowest set bit first and then clears it, which keeps hits in text order.
        for (; bits != 0; bits &= bits - 1) {
            const std::size_t hit = i + static_cast<std::size_t>(__builtin_ctz(bits));
            if (sameFrom(text.data() + hit, run, 1)) return hit;
        }
    }
    // At most 15 starting places are left here, or the whole search if the text was too short for
    // one block.
    return findScalar(text, i, run);
}

// Compiled for AVX2 whatever the rest is built for, so it may run only where the processor has it;
// bestPath checks that, a path passed by hand is not checked.
__attribute__((target("avx2"))) std::size_t findAvx2(std::string_view text, std::size_t from,
                                                     const std::string& run) noexcept {
    const __m256i first = _mm256_set1_epi8(static_cast<char>(run.front()));
    const __m256i last = _mm256_set1_epi8(static_cast<char>(run.back()));
    const __m256i caseBit = _mm256_set1_epi8(static_cast<char>(kCaseBit));
    const std::size_t n = run.size();
    std::size_t i = from;
    // For a run of 3 the second load ends at i + 34, so that many bytes must exist.
    for (; i + n - 1 + 32 <= text.size(); i += 32) {
        const char* at = text.data() + i;
        const __m256i a =
            _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)), caseBit);
        const __m256i b = _mm256_or_si256(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + n - 1)), caseBit);
        // Unsigned, because a match at the 32nd place sets the top bit.
        auto bits = static_cast<unsigned>(_mm256_movemask_epi8(
            _mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, last))));
        for (; bits != 0; bits &= bits - 1) {
            const std::size_t hit = i + static_cast<std::size_t>(__builtin_ctz(bits));
            if (sameFrom(text.data() + hit, run, 1)) return hit;
        }
    }
    return findScalar(text, i, run);
}

}  // namespace

RunFinder::RunFinder(std::string_view run, Path path) : run_(run), path_(path) {}

RunFinder::Path RunFinder::bestPath() noexcept {
    // The processor is asked once, at the first call.
    static const Path best = __builtin_cpu_supports("avx2") ? Path::Avx2 : Path::Sse2;
    return best;
}

std::size_t RunFinder::find(std::string_view text, std::size_t from) const noexcept {
    // Also keeps a `from` of npos out of the sums below, which would wrap around.
    if (from >= text.size()) return std::string_view::npos;
    switch (path_) {
        case Path::Avx2:
            return findAvx2(text, from, run_);
        case Path::Sse2:
            return findSse2(text, from, run_);
        case Path::Scalar:
            break;
    }
    return findScalar(text, from, run_);
}

}  // namespace lettrix
