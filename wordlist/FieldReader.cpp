#include "wordlist/FieldReader.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lettrix {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}
bool isSeparator(char c) {
    return c == ',' || isLineEnd(c);
}

// Index of the first comma, CR or LF at or after `pos`, or `size`. A word
// list is almost nothing but short plain fields, so this scan is most of
// the time it takes to load one; sixteen bytes are tested at once where the
// processor allows it.
std::size_t findSeparator(const char* data, std::size_t pos, std::size_t size) noexcept {
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; pos + 16 <= size; pos += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, comma), _mm_cmpeq_epi8(chunk, cr)),
                         _mm_cmpeq_epi8(chunk, lf));
        if (const int mask = _mm_movemask_epi8(hits)) return pos + __builtin_ctz(mask);
    }
#endif
    while (pos < size && !isSeparator(data[pos]))
        ++pos;
    return pos;
}

}  // namespace

std::string_view FieldReader::next() noexcept {
    while (pos_ < text_.size() && isBlank(text_[pos_]))
        ++pos_;
    const bool quoted = pos_ < text_.size() && text_[pos_] == '"';
    const std::string_view field = quoted ? readQuoted() : readPlain();
    consumeSeparator();
    return field;
}

std::string_view FieldReader::readQuoted() noexcept {
    const std::size_t begin = ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '"' && !isLineEnd(text_[pos_]))
        ++pos_;
    const std::string_view field = text_.substr(begin, pos_ - begin);
    skipToSeparator();
    return field;
}

std::string_view FieldReader::readPlain() noexcept {
    const std::size_t begin = pos_;
    skipToSeparator();
    std::size_t end = pos_;
    while (end > begin && isBlank(text_[end - 1]))
        --end;
    return text_.substr(begin, end - begin);
}

void FieldReader::skipToSeparator() noexcept {
    pos_ = findSeparator(text_.data(), pos_, text_.size());
}

void FieldReader::consumeSeparator() noexcept {
    if (pos_ >= text_.size()) return;
    const char c = text_[pos_++];
    if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

}  // namespace lettrix
