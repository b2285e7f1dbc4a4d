#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/WordNet.h"

namespace lettrix::lexicon {

// A multi-word entry of WordNet as a crossword answer: "ice cream",
// "merry-go-round". `letters` is what a grid, a pattern or tiles match: the
// letters run together ("icecream").
struct Phrase {
    std::string text;     // words joined by single blanks or hyphens
    std::string letters;  // a-z only

    bool operator==(const Phrase&) const = default;
};

inline constexpr std::size_t kFewestPhraseLetters = 2;
inline constexpr std::size_t kMostPhraseLetters = 22;

// The phrase an index lemma is ("ice_cream" -> "ice cream"), or nothing when
// it is a single word, has anything but a-z letters between single
// underscores or hyphens (digits, apostrophes, dots, accents), or has fewer
// than kFewestPhraseLetters or more than kMostPhraseLetters letters.
std::optional<Phrase> phraseOfLemma(std::string_view lemma);

// Every phrase of the database once, in byte order of their text.
std::vector<Phrase> wordNetPhrases(const WordNet& wordnet);

// A phrase's commonness level: the rarest (highest) level of its words.
int phraseLevel(std::string_view text, const std::function<int(std::string_view)>& levelOf);

}  // namespace lettrix::lexicon
