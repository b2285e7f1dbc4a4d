/*
 * Splits a text's letters into two alternating strings once, at construction, then looks for each
 * word as an unbroken run inside either. matches() and explain() make the same tests separately,
 * so a change to one needs the same change in the other.
 */
#include "wordplay/Alternation.h"

#include "query/Quoted.h"
#include "wordplay/ClueText.h"

namespace lettrix::wordplay {

std::string alternateLetters(std::string_view text, bool odd) {
    const std::string letters = lettersOf(text);
    std::string chosen;
    // Odd letters sit at even indexes: "planet" gives "pae" when odd is true and "lnt" otherwise.
    for (std::size_t i = odd ? 0 : 1; i < letters.size(); i += 2)
        chosen.push_back(letters[i]);
    return chosen;
}

AlternateFilter::AlternateFilter(std::string_view text)
    : text_(text), odd_(alternateLetters(text, true)), even_(alternateLetters(text, false)) {}

std::string AlternateFilter::name() const {
    return "--alternate " + query::quoted(text_);
}

bool AlternateFilter::matches(std::string_view word) const {
    const std::string letters = lettersOf(word);
    // find() locates an empty string in any text, so without the first test a word with no letters
    // would match.
    return !letters.empty() &&
           (odd_.find(letters) != std::string::npos || even_.find(letters) != std::string::npos);
}

std::string AlternateFilter::explain(std::string_view word) const {
    const std::string letters = lettersOf(word);
    // A word found in both strings is reported under the odd letters.
    if (!letters.empty() && odd_.find(letters) != std::string::npos)
        return "in the odd letters of " + query::quoted(text_) + " (" + odd_ + ")";
    if (!letters.empty() && even_.find(letters) != std::string::npos)
        return "in the even letters of " + query::quoted(text_) + " (" + even_ + ")";
    return "in neither the odd letters (" + odd_ + ") nor the even ones (" + even_ + ")";
}

}  // namespace lettrix::wordplay
