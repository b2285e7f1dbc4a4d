#pragma once

#include <string>
#include <string_view>

#include "text/Language.h"
#include "text/Letter.h"
#include "text/Utf8.h"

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

namespace lettrix::text {

// The letters of one word after another, in one buffer reused for each:
// the view it gives lives until the next call. A spelling that folds to
// itself is handed back as it is, with no copy.
class WordLetters {
  public:
    explicit WordLetters(const Language& language, Encoding encoding = Encoding::PerWord)
        : language_(language), encoding_(encoding) {}

    std::string_view of(std::string_view spelling);

  private:
    const Language& language_;
    Encoding encoding_;
    std::string buffer_;
};

}  // namespace lettrix::text
