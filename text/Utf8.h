#pragma once

#include <cstddef>
#include <string_view>

namespace lettrix::text {

// How the bytes of a list are read: as UTF-8 when every word of it is valid
// UTF-8 (a list of plain ASCII is too), as Latin-1, which maps every byte to
// a character, otherwise. The rule is decided once for a whole list, so that
// a Latin-1 word that happens to form valid UTF-8 is not read differently
// from its neighbours; a reader that cannot see the whole list first decides
// word by word (Encoding::PerWord).
enum class Encoding { Latin1, Utf8, PerWord };

inline constexpr char32_t kMalformed = 0xFFFFFFFF;

// The length of the plain ASCII start of `bytes`, read eight bytes at a
// time: most of a European word list is ASCII.
std::size_t asciiPrefix(std::string_view bytes) noexcept;

// Whether `bytes` is valid UTF-8: no stray continuation byte, no overlong
// form, no surrogate, nothing past U+10FFFF.
bool isUtf8(std::string_view bytes) noexcept;

// The encoding of a list's text (or its first part): UTF-8 when it is
// valid UTF-8, Latin-1 otherwise.
inline Encoding encodingOf(std::string_view text) noexcept {
    return isUtf8(text) ? Encoding::Utf8 : Encoding::Latin1;
}

// The code point that starts at `position`, and moves `position` past it.
// A malformed sequence gives kMalformed and moves on by one byte, so that a
// damaged word is read to its end and never read past it.
char32_t nextCodePoint(std::string_view bytes, std::size_t& position) noexcept;

}  // namespace lettrix::text
