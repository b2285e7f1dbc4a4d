#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/Letter.h"

namespace lettrix::text {

// How a language's grids write its letters (Fold.cpp).
enum class FoldRule {
    None,     // English: the letters are the spelling, case folded at match time
    Marks,    // every mark dropped: é è ê ë -> e, ç -> c; æ -> ae, œ -> oe, ß -> ss
    German,   // ä ö ü -> ae oe ue, ß -> ss, every other mark dropped
    Spanish,  // every mark dropped but ñ, a letter of its own
};

// What a language decides for a search: its letters, its default list, its
// thesaurus and its vowels. The code is an argument of one run; nothing is
// stored.
struct Language {
    std::string code;       // "en", "fr", ...
    std::string_view name;  // "French"; "" for a code without own rules
    FoldRule fold = FoldRule::None;
    std::string_view vowels;      // the letters of @
    std::string_view consonants;  // the letters of #
    std::string_view wordList;    // the installed list, "" when none is known
    std::string_view listPackage;
    std::string_view thesaurus;  // the mythes files, without .dat / .idx
    std::string_view thesaurusPackage;

    bool english() const noexcept { return fold == FoldRule::None; }
    // Whether `letter` (a folded letter byte) is a letter of this language:
    // a..z, and ñ in Spanish.
    bool hasLetter(char letter) const noexcept;
};

// The language of `code`: English, French, German, Spanish and Italian by
// their codes ("en", "fr", "de", "es", "it"), any other code with every
// mark dropped and no list of its own. Nothing when `code` is not two to
// eight small letters a..z.
std::optional<Language> languageNamed(std::string_view code);

// The list a language reads when none is named: its installed Debian list,
// or why there is none ("no word list of this language is known", or which
// package to install).
struct DefaultList {
    std::string path;
    std::string problem;
};
DefaultList defaultListOf(const Language& language);

// The default: English.
const Language& english();

}  // namespace lettrix::text
