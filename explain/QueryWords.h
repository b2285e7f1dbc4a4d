#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "explain/Explainer.h"
#include "explain/SourceCriteria.h"
#include "lexicon/WordNetPhrases.h"
#include "query/CompiledQuery.h"
#include "search/ScanChoice.h"
#include "search/WordSource.h"
#include "text/Language.h"
#include "wordlist/WordList.h"

namespace lettrix::explain {

// The words a query reads, held whole: a set, or a list. The words and the
// list must outlive the explanation.
struct HeldWords {
    std::string name;                     // as explanations name it: "the word list"
    std::vector<std::string_view> words;  // every word, in order
    const WordList* list = nullptr;       // the list its words are (English); null for a set
    bool isSet = false;
    text::Language language = text::english();  // how the words are spelled
    text::Encoding encoding = text::Encoding::Utf8;
    // The stretch of the list the search read, when a run already chose it
    // (the window's GO); otherwise it is chosen as the search chooses it.
    std::optional<ScanRange> range;
};

// The words of a source opened for a query, as it names them.
HeldWords heldWordsOf(const lettrix::WordSource& source);

// The words a query reads, and what the explanation asks of the lexicon:
// WordNet's phrases for --phrases, the levels (a phrase's is its rarest
// word's) and whether WordNet knows a word (empty without the database).
struct QueryWords {
    HeldWords source;
    const std::vector<lexicon::Phrase>* phrases = nullptr;
    std::function<int(std::string_view)> levelOf;
    WordTest knownToWordNet;
};

// Every criterion of the query, then where its words come from, each asked
// as the search asks it. `words` and the query must outlive the explainer.
Explainer explainerFor(const query::CompiledQuery& query, const QueryWords& words);

// Every word the search could find, once each, for the near misses: the
// words of the source, WordNet's phrases besides them, or the phrase
// anagrams of the query's letters that meet its word count.
void forEachCandidate(const query::CompiledQuery& query, const QueryWords& words,
                      const std::function<void(std::string_view)>& each);

// The word an explanation is about: `word` as given, or else the word or
// phrase the search would find in other capitals, since matching ignores
// case ("Bristle" is answered for bristle).
std::string wordAsked(const query::CompiledQuery& query, const QueryWords& words,
                      const std::string& word);

}  // namespace lettrix::explain
