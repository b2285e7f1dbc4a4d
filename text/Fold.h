#pragma once

#include <string>
#include <string_view>

#include "Language.h"
#include "Letter.h"
#include "Utf8.h"

namespace lettrix::text {

// A character that holds no letter of the alphabet (a Greek letter in a
// French list, a malformed byte): one byte that no letter, typed or folded,
// ever equals, so the word keeps its length and such a box matches nothing
// but a blank.
inline constexpr char kNoLetter = '\x7F';

// Appends the letters a grid box holds for `spelling` to `letters`: one
// byte a letter, so every length counts letters (Straße has 7, éléphant 8).
// ASCII stays as it is (the criteria fold A..Z themselves, and keep a
// capital initial for proper names); every other character folds as the
// language's grids write it, keeping its case where it has one. A combining
// mark is dropped with the marks it stands for.
void appendLetters(std::string_view spelling, const Language& language, Encoding encoding,
                   std::string& letters);

std::string lettersOf(std::string_view spelling, const Language& language,
                      Encoding encoding = Encoding::PerWord);

// Whether the letters of `spelling` are its bytes as they are: always in
// English, and for a word of plain ASCII in every language. The readers
// then make no copy.
bool foldsNothing(std::string_view spelling, const Language& language) noexcept;

}  // namespace lettrix::text
