#pragma once

#include <cstddef>
#include <optional>

#include "query/CompiledQuery.h"
#include "query/Enumeration.h"

namespace lettrix::query {

// What a search asks of phrases, as plain values, before the rules that
// join them to its enumeration.
struct PhraseAsk {
    std::optional<std::size_t> words = {};  // phrases of so many words, of the anagram's letters
    bool anagram = false;                   // an anagram's letters are given
    bool wordnetPhrases = false;            // WordNet's phrases, asked for
    bool meaning = false;                   // a meaning filters the answers
    bool singleWords = false;  // words read from a set, or by a command of single words
    std::optional<std::size_t> limit = {};  // the most phrase anagrams asked for
    bool counting = false;                  // only the number of answers is shown
};

// Phrase anagrams stop after so many when no limit is asked for.
inline constexpr std::size_t kDefaultMostPhrases = 1000;

// Whether the phrases are the anagram's: a number of words is asked, or an
// enumeration goes with the anagram's letters and neither WordNet's phrases
// nor a meaning takes it as a filter of the answers.
bool asksPhraseAnagrams(const PhraseAsk& ask, const std::optional<Enumeration>& enumeration);

// The phrases `source` reads. Besides the phrase anagrams, an enumeration
// of several words asks for WordNet's phrases, the only answers of several
// words beside the list, unless the words are single ones. A count counts
// every phrase anagram unless a limit is asked for; a listing stops at the
// limit, kDefaultMostPhrases when none is asked for.
void choosePhrases(WordSourceRequest& source, const PhraseAsk& ask,
                   const std::optional<Enumeration>& enumeration);

}  // namespace lettrix::query
