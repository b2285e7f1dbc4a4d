/*
 * Edits anagram fodder in a fixed order: lower-case it, take out the minus letters, append the
 * plus letters, then check that something is left to rearrange. Stone? minus T plus D goes through
 * sone? to soned?.
 */
#include "wordplay/Fodder.h"

#include "query/Quoted.h"
#include "text/Letter.h"
#include "wordplay/ClueText.h"

namespace lettrix::wordplay {

FodderAdjust adjustFodder(std::string_view fodder, std::string_view minus, std::string_view plus) {
    FodderAdjust adjust{std::string(fodder), {}};
    for (char& c : adjust.letters)
        c = text::lowerCased(c);
    for (const char letter : lettersOf(minus)) {
        // Only the first occurrence goes, so taking out two of a letter needs two in the fodder.
        const std::size_t at = adjust.letters.find(letter);
        if (at == std::string::npos) {
            adjust.error = "--minus " + query::quoted(minus) + ": " + query::quoted(fodder) +
                           " has no " + std::string(1, letter) + " to take out";
            // The letters are only partly edited here, so ok() has to be checked before they are
            // used.
            return adjust;
        }
        adjust.letters.erase(at, 1);
    }
    adjust.letters += lettersOf(plus);
    if (lettersOf(adjust.letters).empty() && adjust.letters.find('?') == std::string::npos)
        adjust.error = "--minus " + query::quoted(minus) + " leaves no letters of " +
                       query::quoted(fodder) + " to rearrange";
    return adjust;
}

}  // namespace lettrix::wordplay
