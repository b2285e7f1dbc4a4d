#pragma once

#include <string>
#include <string_view>

// What a letter is, in the one alphabet every criterion matches: the bytes
// a..z, whatever their case. A spelling of any language is first folded into
// these letters (Fold.h); everything after that compares bytes.
namespace lettrix::text {

inline constexpr int kAlphabetSize = 26;

// A small letter a..z: a letter as the criteria hold it, case folded.
constexpr bool isSmallLetter(char c) noexcept {
    return c >= 'a' && c <= 'z';
}
constexpr bool isCapital(char c) noexcept {
    return c >= 'A' && c <= 'Z';
}
// A letter in either case: a..z or A..Z.
constexpr bool isLetter(char c) noexcept {
    return isSmallLetter(c) || isCapital(c);
}

// The Spanish ñ as a letter: one byte, its Latin-1 code, which no other
// letter folds to (Fold.h).
inline constexpr char kEnye = '\xF1';

// Letters as a line of text shows them: ñ, one byte inside, is written in
// UTF-8 as terminals and the window read it; every other letter is itself.
inline std::string shownLetters(std::string_view letters) {
    std::string shown;
    shown.reserve(letters.size());
    for (const char c : letters)
        shown.append(c == kEnye ? std::string_view("\xC3\xB1") : std::string_view(&c, 1));
    return shown;
}
inline std::string shownLetter(char letter) {
    return shownLetters(std::string_view(&letter, 1));
}

// A letter a grid box may hold: a small letter, or ñ.
constexpr bool isGridLetter(char c) noexcept {
    return isSmallLetter(c) || c == kEnye;
}

// Only A..Z fold: every other byte, digits and the bytes of other encodings
// included, stands for itself, so matching stays on bytes and needs no
// locale.
constexpr char lowerCased(char c) noexcept {
    return isCapital(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char upperCased(char c) noexcept {
    return isSmallLetter(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

// A letter's place in the alphabet, 0 for a and A ... 25 for z and Z; only
// for a letter.
constexpr int letterIndex(char letter) noexcept {
    return lowerCased(letter) - 'a';
}
// The small letter at `index` (0..25).
constexpr char letterAt(int index) noexcept {
    return static_cast<char>('a' + index);
}

}  // namespace lettrix::text
