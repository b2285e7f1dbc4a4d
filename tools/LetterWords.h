#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "text/Language.h"
#include "text/Utf8.h"
#include "tools/WordHooks.h"

namespace lettrix {

// The words of a list in a language other than English, held by their
// letters (Fold.h), for the lookups that ask whether some letters make a
// word: the hooks and the reversals. Two spellings of the same letters
// (côte, côté) are one word here, as a grid holds them. A word is found
// byte for byte, as in English: a capital stays a capital.
class LetterWords {
  public:
    LetterWords(const std::vector<std::string>& spellings, const text::Language& language,
                text::Encoding encoding);

    bool contains(const std::string& letters) const { return letters_.contains(letters); }
    // The letters of the language (a..z, and ñ in Spanish) that make a word
    // put in front of `letters`, and those at its end, each written as the
    // list writes that letter.
    Hooks hooksOf(std::string_view letters) const;
    // Whether `letters` read backwards are a word's.
    bool reversalHeld(std::string_view letters) const;

  private:
    std::unordered_set<std::string> letters_;
    std::string alphabet_;
    text::Encoding encoding_;
};

}  // namespace lettrix
