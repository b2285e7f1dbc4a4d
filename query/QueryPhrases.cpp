/*
 * Turns a compiled query into a phrase request, thins the word list and runs the search, with the
 * query's own match passed along as the test for a whole phrase.
 */
#include "query/QueryPhrases.h"

#include <limits>
#include <utility>

namespace lettrix::query {

PhraseRequest phraseRequestOf(const CompiledQuery& query) {
    PhraseRequest request;
    // Of several anagram tile sets the last one wins; with none, request.tiles keeps its default.
    for (const LetterTiles& tiles : query.filter().tiles())
        if (tiles.rule() == TileRule::Anagram) request.tiles = tiles.letters();
    request.wordCount = query.source().phraseWords;
    request.enumeration = query.enumeration();
    request.minWordLetters = query.source().minWordLetters;
    request.mustHold = query.source().mustHold;
    request.maxResults =
        query.source().maxPhrases.value_or(std::numeric_limits<std::size_t>::max());
    return request;
}

PhraseOutcome findQueryPhrases(const CompiledQuery& query, std::vector<std::string_view> words,
                               const std::function<int(std::string_view)>& levelOf,
                               const std::function<void(std::string_view)>& found,
                               std::function<bool(double)> checkpoint) {
    // The list was taken by value, so erasing here leaves the caller's vector as it was.
    if (query.commonLimit())
        std::erase_if(words,
                      [&](std::string_view word) { return !query.allowsLevel(levelOf(word)); });
    PhraseRequest request = phraseRequestOf(query);
    // phraseRequestOf leaves the checkpoint alone, so it is added before the search starts.
    request.checkpoint = std::move(checkpoint);
    return findPhraseAnagrams(
        request, words, [&](std::string_view phrase) { return query.matches(phrase, levelOf); },
        found);
}

}  // namespace lettrix::query
