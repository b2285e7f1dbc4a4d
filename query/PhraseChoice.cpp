/*
 * Settles which phrases a word source reads, letting an enumeration fall to WordNet's phrases only
 * when phrase anagrams have not claimed it.
 */
#include "query/PhraseChoice.h"

namespace lettrix::query {

bool asksPhraseAnagrams(const PhraseAsk& ask, const std::optional<Enumeration>& enumeration) {
    // Tests presence, not value: a word count of 0 still asks.
    return ask.words || (enumeration && !ask.wordnetPhrases && !ask.meaning && ask.anagram);
}

void choosePhrases(WordSourceRequest& source, const PhraseAsk& ask,
                   const std::optional<Enumeration>& enumeration) {
    source.phraseAnagrams = asksPhraseAnagrams(ask, enumeration);
    source.phraseWords = ask.words.value_or(0);
    // Reads phraseAnagrams, so it must be set first.
    source.wordnetPhrases = ask.wordnetPhrases || (enumeration && enumeration->wordCount() > 1 &&
                                                   !source.phraseAnagrams && !ask.singleWords);
    // Left empty when counting without a limit.
    source.maxPhrases.reset();
    if (ask.limit || !ask.counting) source.maxPhrases = ask.limit.value_or(kDefaultMostPhrases);
}

}  // namespace lettrix::query
