#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Criterion.h"

namespace lettrix::explain {

using WordTest = std::function<bool(std::string_view word)>;

// Where the search reads its words, as the explanation needs it.
struct WordSource {
    std::string name;  // "the word list", "the set searched within"
    WordTest holds;    // the source holds the word
    // The search reads the word: a run over a word list out of order may
    // scan only one letter's stretch of it. Empty: every word it holds.
    WordTest read;
    // WordNet knows the word, said of a word the source lacks. Empty when
    // WordNet is not at hand.
    WordTest knownToWordNet;
};

// The word is among those the search reads: "not in the word list; WordNet
// knows it". Without a name, so its line is its text alone.
Criterion sourceCriterion(WordSource source);

// --common N: the word's commonness level is N or less (10 most common).
Criterion commonCriterion(int limit, std::function<int(std::string_view)> levelOf);

}  // namespace lettrix::explain
