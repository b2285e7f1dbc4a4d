/*
 * Decodes UTF-8 strictly, one code point at a time, and skips over runs of ASCII quickly. The
 * decoder moves the caller's position itself, so repeated calls walk the text. The validity check
 * alternates between the two, decoding only where a byte above ASCII begins.
 */
#include "text/Utf8.h"

#include <cstdint>
#include <cstring>

namespace lettrix::text {
namespace {

bool isContinuation(unsigned char byte) noexcept {
    return (byte & 0xC0) == 0x80;
}

struct Lead {
    std::size_t length;  // 0: not a lead byte
    char32_t bits;
    char32_t least;  // the smallest code point this length may hold
};

// The high bits give the length and the rest are the first bits of the code: 0xC3 gives length 2
// and bits 3. Continuation bytes and 0xF8 upwards match no pattern and get length 0.
Lead leadOf(unsigned char byte) noexcept {
    if (byte < 0x80) return {1, byte, 0};
    if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1Fu, 0x80};
    if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0Fu, 0x800};
    if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u, 0x10000};
    return {0, 0, 0};
}

}  // namespace

// The position must lie inside the text. It moves one byte at once and the full length only on
// success, so after a malformed sequence the next call tries the byte that follows.
char32_t nextCodePoint(std::string_view bytes, std::size_t& position) noexcept {
    const std::size_t start = position++;
    const Lead lead = leadOf(static_cast<unsigned char>(bytes[start]));
    if (lead.length == 1) return lead.bits;
    if (lead.length == 0 || bytes.size() - start < lead.length) return kMalformed;
    char32_t code = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[start + i]);
        if (!isContinuation(byte)) return kMalformed;
        code = (code << 6) | (byte & 0x3Fu);
    }
    // This refuses codes written longer than needed, such as C1 81, which would give 0x41, and
    // also surrogates and values beyond Unicode's end.
    if (code < lead.least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return kMalformed;
    position = start + lead.length;
    return code;
}

std::size_t asciiPrefix(std::string_view bytes) noexcept {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::size_t position = 0;
    for (std::uint64_t chunk = 0; position + 8 <= bytes.size(); position += 8) {
        // Copying the eight bytes avoids an unaligned read, whatever address the text starts at.
        std::memcpy(&chunk, bytes.data() + position, 8);
        // The position stays at the start of this chunk, and the loop below finds the exact byte:
        // for "abcdéfg" it stops at 4. That loop also handles a tail shorter than eight bytes.
        if (chunk & kHighBits) break;
    }
    while (position < bytes.size() && static_cast<unsigned char>(bytes[position]) < 0x80)
        ++position;
    return position;
}

bool isUtf8(std::string_view bytes) noexcept {
    // Empty text and pure ASCII never enter the loop and count as valid.
    for (std::size_t position = asciiPrefix(bytes); position < bytes.size();) {
        if (nextCodePoint(bytes, position) == kMalformed) return false;
        position += asciiPrefix(bytes.substr(position));
    }
    return true;
}

}  // namespace lettrix::text
