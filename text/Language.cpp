/*
 * Holds the table of languages with rules of their own and answers questions about it. A code is
 * looked up in the table first, and a well-formed code that is not there gets a general language
 * built on the spot. The default word list is then looked for on disk from the language's own
 * fields.
 */
#include "text/Language.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "text/Letter.h"

namespace lettrix::text {
namespace {

// English must stay first, because its entry is used by position as the default and for the
// letters of unlisted codes. In the Spanish consonants the escape for ñ ends only because p is no
// hex digit; a letter a..f straight after it would be read as part of the escape.
const std::array<Language, 5> kLanguages = {{
    {"en", "English", FoldRule::None, "aeiou", "bcdfghjklmnpqrstvwxyz", "", "", "", ""},
    {"fr", "French", FoldRule::Marks, "aeiouy", "bcdfghjklmnpqrstvwxz", "/usr/share/dict/french",
     "wfrench", "/usr/share/mythes/th_fr_FR_v2", "mythes-fr"},
    {"de", "German", FoldRule::German, "aeiou", "bcdfghjklmnpqrstvwxyz", "/usr/share/dict/ngerman",
     "wngerman", "/usr/share/mythes/th_de_DE_v2", "mythes-de"},
    {"es", "Spanish", FoldRule::Spanish, "aeiou", "bcdfghjklmn\xF1pqrstvwxyz",
     "/usr/share/dict/spanish", "wspanish", "/usr/share/mythes/th_es_ES_v2", "mythes-es"},
    {"it", "Italian", FoldRule::Marks, "aeiou", "bcdfghjklmnpqrstvwxyz", "/usr/share/dict/italian",
     "witalian", "/usr/share/mythes/th_it_IT_v2", "mythes-it"},
}};

// Capitals are refused, not folded, so "EN" is no code.
bool isCode(std::string_view code) noexcept {
    return code.size() >= 2 && code.size() <= 8 &&
           std::all_of(code.begin(), code.end(), isSmallLetter);
}

}  // namespace

bool Language::hasLetter(char letter) const noexcept {
    return isSmallLetter(letter) || (fold == FoldRule::Spanish && letter == kEnye);
}

std::optional<Language> languageNamed(std::string_view code) {
    if (!isCode(code)) return std::nullopt;
    for (const Language& language : kLanguages)
        if (language.code == code) return language;
    // A code such as "pt" gets the English vowels and consonants and folds by dropping marks. Its
    // word list stays empty, which is how the default list lookup knows there is none.
    Language other;
    // The code is copied into a string because the caller's view may not last; the other fields
    // are views of string literals.
    other.code = std::string(code);
    other.fold = FoldRule::Marks;
    other.vowels = kLanguages[0].vowels;
    other.consonants = kLanguages[0].consonants;
    return other;
}

DefaultList defaultListOf(const Language& language) {
    // Each return fills either the path or the problem and leaves the other empty, so a caller can
    // test either one.
    if (language.wordList.empty()) return {{}, "no word list of this language is known"};
    std::error_code error;
    // With the error code passed in, a failed check does not throw; it gives false and is reported
    // as a list that is not installed.
    if (!std::filesystem::exists(language.wordList, error))
        return {{},
                "the " + std::string(language.name) + " word list " +
                    std::string(language.wordList) +
                    " is not installed; install the Debian package " +
                    std::string(language.listPackage)};
    return {std::string(language.wordList), {}};
}

const Language& english() {
    return kLanguages[0];
}

}  // namespace lettrix::text
