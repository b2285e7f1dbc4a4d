#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lettrix {

// A word of at most sixteen bytes, held whole in one vector register so
// that a question asked of each of its bytes ("is it an e?", "is it a
// letter?") is answered for all of them at once, as a bit mask: bit i for
// byte i, no bit at or past the word's end. Most words of a list are that
// short. A scan that looped over a word's bytes instead would pay a
// mispredicted branch at the end of nearly every word, whose length follows
// no pattern, and that alone costs more than the whole test.
class ShortWord {
  public:
    static constexpr std::size_t kMaxBytes = 16;

    // `word` holds at most kMaxBytes bytes.
    explicit ShortWord(std::string_view word) noexcept
        : length_(word.size()),
          inWord_(static_cast<std::uint32_t>((std::uint32_t{1} << word.size()) - 1)) {
        load(word);
    }

    std::size_t size() const noexcept { return length_; }
    // Every byte of the word.
    std::uint32_t all() const noexcept { return inWord_; }
    // The bytes equal to `c`.
    std::uint32_t bytesEqual(char c) const noexcept;
    // The bytes that are the letter `lower` (a..z) in either case.
    std::uint32_t letter(char lower) const noexcept;
    // The letters a-z in either case.
    std::uint32_t letters() const noexcept;
    // The bytes below `limit` (a byte below 128) and every byte above 127:
    // one comparison that rules out a whole range, such as everything that
    // is not a letter or other plain text at or past it.
    std::uint32_t belowOrNotAscii(char limit) const noexcept;
    // A set of letters asked of many words, prepared once for that.
    class Letters {
      public:
        Letters() = default;
        // `lowers`: letters a..z, at most 26.
        explicit Letters(std::string_view lowers) noexcept;
        std::size_t size() const noexcept { return count_; }

      private:
        friend class ShortWord;
#if defined(__SSE2__)
        __m128i each_[26];  // each letter in every byte
#else
        char each_[26];
#endif
        std::size_t count_ = 0;
    };

    // The bytes that are any of `letters`, in either case: one answer for
    // the set, not one a letter.
    std::uint32_t anyLetter(const Letters& letters) const noexcept;

    // How many bits of such a mask are set. The processors a portable
    // build targets may lack a counting instruction, and the library call
    // the compiler falls back on costs more than these few steps.
    static constexpr unsigned count(std::uint32_t bits) noexcept {
        bits = bits - ((bits >> 1) & 0x5555u);
        bits = (bits & 0x3333u) + ((bits >> 2) & 0x3333u);
        bits = (bits + (bits >> 4)) & 0x0f0fu;
        return (bits + (bits >> 8)) & 0x1fu;
    }

  private:
    void load(std::string_view word) noexcept;

#if defined(__SSE2__)
    static std::uint32_t bitsOf(__m128i hits) noexcept {
        return static_cast<std::uint32_t>(_mm_movemask_epi8(hits));
    }
    __m128i bytes_;
    __m128i folded_;  // with the case bit set, so that a letter's capital reads as it
#else
    unsigned char bytes_[kMaxBytes];
    unsigned char folded_[kMaxBytes];
    template <typename Test>
    std::uint32_t bitsWhere(const unsigned char* bytes, Test test) const noexcept {
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < length_; ++i)
            bits |= static_cast<std::uint32_t>(test(bytes[i])) << i;
        return bits;
    }
#endif
    std::size_t length_;
    std::uint32_t inWord_;
};

#if defined(__SSE2__)

// Sixteen bytes are read from the word's start where they lie, even past its
// end (no answer includes those bytes), as long as they stay within the
// word's page of memory: no read can fault there. Near a page's end the
// word is copied first. The address sanitizer would report the read past a
// word at the end of an allocation, so it is not asked to watch this one.
__attribute__((no_sanitize_address)) inline void ShortWord::load(std::string_view word) noexcept {
    constexpr std::uintptr_t kPage = 4096;
    const auto at = reinterpret_cast<std::uintptr_t>(word.data());
    __m128i bytes;
    if ((at & (kPage - 1)) <= kPage - kMaxBytes) {
        bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(word.data()));
    } else {
        alignas(16) char copy[kMaxBytes] = {};
        std::memcpy(copy, word.data(), word.size());
        bytes = _mm_load_si128(reinterpret_cast<const __m128i*>(copy));
    }
    // The bytes past the word's end stay as they are: every answer is
    // masked to the word's own bytes instead, which costs less.
    bytes_ = bytes;
    folded_ = _mm_or_si128(bytes_, _mm_set1_epi8(0x20));
}

inline std::uint32_t ShortWord::bytesEqual(char c) const noexcept {
    return bitsOf(_mm_cmpeq_epi8(bytes_, _mm_set1_epi8(c))) & inWord_;
}

inline std::uint32_t ShortWord::letter(char lower) const noexcept {
    // Only a letter's two cases read as the letter once the case bit is set.
    return bitsOf(_mm_cmpeq_epi8(folded_, _mm_set1_epi8(lower))) & inWord_;
}

inline ShortWord::Letters::Letters(std::string_view lowers) noexcept
    : count_(lowers.size() < 26 ? lowers.size() : 26) {
    for (std::size_t i = 0; i < count_; ++i)
        each_[i] = _mm_set1_epi8(lowers[i]);
}

inline std::uint32_t ShortWord::anyLetter(const Letters& letters) const noexcept {
    __m128i hits = _mm_setzero_si128();
    for (std::size_t i = 0; i < letters.count_; ++i)
        hits = _mm_or_si128(hits, _mm_cmpeq_epi8(folded_, letters.each_[i]));
    return bitsOf(hits) & inWord_;
}

inline std::uint32_t ShortWord::belowOrNotAscii(char limit) const noexcept {
    // As signed bytes, those above 127 are negative, so below any limit.
    return bitsOf(_mm_cmplt_epi8(bytes_, _mm_set1_epi8(limit))) & inWord_;
}

inline std::uint32_t ShortWord::letters() const noexcept {
    // folded - 'a' is at most 25 exactly for a letter (bytes compared as
    // unsigned: below 'a' wraps round to a large number).
    const __m128i offset = _mm_sub_epi8(folded_, _mm_set1_epi8('a'));
    const __m128i inRange = _mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(25)), offset);
    return bitsOf(inRange) & inWord_;
}

#else

inline void ShortWord::load(std::string_view word) noexcept {
    for (std::size_t i = 0; i < kMaxBytes; ++i) {
        bytes_[i] = i < word.size() ? static_cast<unsigned char>(word[i]) : 0;
        folded_[i] = static_cast<unsigned char>(bytes_[i] | 0x20);
    }
}

inline std::uint32_t ShortWord::bytesEqual(char c) const noexcept {
    return bitsWhere(bytes_, [c](unsigned char b) { return b == static_cast<unsigned char>(c); });
}

inline std::uint32_t ShortWord::letter(char lower) const noexcept {
    return bitsWhere(folded_,
                     [lower](unsigned char b) { return b == static_cast<unsigned char>(lower); });
}

inline ShortWord::Letters::Letters(std::string_view lowers) noexcept
    : count_(lowers.size() < 26 ? lowers.size() : 26) {
    for (std::size_t i = 0; i < count_; ++i)
        each_[i] = lowers[i];
}

inline std::uint32_t ShortWord::anyLetter(const Letters& letters) const noexcept {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < letters.count_; ++i)
        bits |= letter(letters.each_[i]);
    return bits;
}

inline std::uint32_t ShortWord::belowOrNotAscii(char limit) const noexcept {
    return bitsWhere(bytes_, [limit](unsigned char b) {
        return b < static_cast<unsigned char>(limit) || b > 127;
    });
}

inline std::uint32_t ShortWord::letters() const noexcept {
    return bitsWhere(folded_, [](unsigned char b) { return b >= 'a' && b <= 'z'; });
}

#endif

}  // namespace lettrix
