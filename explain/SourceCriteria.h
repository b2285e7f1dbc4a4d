#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "explain/Criterion.h"
#include "search/ScanChoice.h"
#include "wordlist/WordList.h"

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

// Whether a run reads a word, from whether its scan visits it. A run whose
// first slot locks a letter scans only that letter's stretch of the list
// (`stretchLetter` 1..26, 0 for the whole list); a word outside the stretch
// that fails the lock would not be found anyway, so only one that meets it
// counts as unread: it was missed because the list is out of order.
WordTest readByScan(WordTest visited, int stretchLetter);

// The word list as a run over `range` of it reads it; `stretchLetter` as
// readByScan takes it. The list must outlive the source.
WordSource wordListSource(const WordList& words, const ScanRange& range, int stretchLetter,
                          WordTest knownToWordNet);

// The word is among those the search reads: "not in the word list; WordNet
// knows it". Without a name, so its line is its text alone.
Criterion sourceCriterion(WordSource source);

// --common N: the word's commonness level is N or less (10 most common),
// as `allows(level)` decides it.
Criterion commonCriterion(int limit, std::function<int(std::string_view)> levelOf,
                          std::function<bool(int level)> allows);

}  // namespace lettrix::explain
