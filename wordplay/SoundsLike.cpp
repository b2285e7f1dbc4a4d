/*
 * Looks up the word's homophones once, when the filter is built, and keeps the list; each test
 * searches it for the candidate. Both sides are lower-cased first, while messages show the word as
 * typed.
 */
#include "wordplay/SoundsLike.h"

#include <algorithm>

#include "query/Quoted.h"
#include "text/Letter.h"

namespace lettrix::wordplay {
namespace {

// Folds case only: unlike lettersOf it keeps punctuation, so don't and dont stay different.
std::string lowered(std::string_view word) {
    std::string lower(word);
    for (char& c : lower)
        c = text::lowerCased(c);
    return lower;
}

}  // namespace

SoundsLikeFilter::SoundsLikeFilter(std::string_view word,
                                   const lexicon::Pronunciations& pronunciations)
    : word_(word), alike_(pronunciations.homophones(lowered(word))) {}

std::string SoundsLikeFilter::name() const {
    return "--sounds-like " + query::quoted(word_);
}

bool SoundsLikeFilter::matches(std::string_view word) const {
    return std::find(alike_.begin(), alike_.end(), lowered(word)) != alike_.end();
}

std::string SoundsLikeFilter::explain(std::string_view word) const {
    if (matches(word)) return "sounds like " + word_;
    return "does not sound like " + word_;
}

}  // namespace lettrix::wordplay
