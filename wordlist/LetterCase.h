#pragma once

namespace lettrix {

// Letters match whatever their case: a list may spell a word "Apple", and a
// search for an a at the start must find it. Only A..Z fold: every other
// byte, digits and the bytes of other encodings included, stands for itself,
// so matching stays on bytes and needs no locale.
constexpr char lowerCased(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool isCapital(char c) noexcept {
    return c >= 'A' && c <= 'Z';
}

}  // namespace lettrix
