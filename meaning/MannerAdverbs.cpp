/*
 * Builds adverbs by spelling and then lets WordNet confirm them. The adjective, its synonyms and
 * its similar adjectives form a weighted list; each is turned into candidate spellings, and a
 * candidate counts only if WordNet lists it as an adverb and one of its senses links back to that
 * same adjective. The lemmas of such a sense are then scored, the strongest source giving the
 * reason.
 */
#include "meaning/MannerAdverbs.h"

#include <algorithm>
#include <vector>

namespace lettrix::meaning::paths {
namespace {

// The spellings an adverb of `adjective` may have.
std::vector<std::string> adverbSpellings(const std::string& adjective) {
    // Wrong candidates do no harm, since adverbsOf drops what WordNet doesn't list: "happy" gives
    // "happyly" and "happily", and only the second is an adverb.
    std::vector<std::string> spellings = {adjective + "ly"};
    const auto endsWith = [&adjective](std::string_view end) {
        // The adjective must be longer than the ending, so that something is left to carry the
        // suffix.
        return adjective.size() > end.size() && adjective.ends_with(end);
    };
    const std::string stem = adjective.substr(0, adjective.size() - 1);
    if (endsWith("y")) spellings.push_back(stem + "ily");         // happy: happily
    if (endsWith("le")) spellings.push_back(stem + "y");          // gentle: gently
    if (endsWith("ue")) spellings.push_back(stem + "ly");         // true: truly
    if (endsWith("ic")) spellings.push_back(adjective + "ally");  // basic: basically
    if (endsWith("ll")) spellings.push_back(adjective + "y");     // full: fully
    return spellings;
}

// Whether one of the adverb's links leads to a synset of `adjective`.
bool comesFrom(const Synset& adverb, const std::string& adjective, SynsetCache& cache) {
    for (const auto& [link, target] : adverb.links) {
        // The part is tested first, so synsets of other parts are not fetched from the cache.
        if (link != Link::Derived || target.part != lexicon::PartOfSpeech::Adjective) continue;
        if (const Synset* from = cache.get(target))
            if (std::find(from->words.begin(), from->words.end(), adjective) != from->words.end())
                return true;
    }
    return false;
}

}  // namespace

RelatedWords adverbsOf(const std::string& adjective, const lexicon::WordNet& wordnet,
                       SynsetCache& cache) {
    constexpr double kOfASynonym = 0.85;
    constexpr double kOfASimilar = 0.7;
    // The adjective itself, then its synonyms and similar adjectives.
    std::vector<std::pair<std::string, double>> adjectives = {{adjective, 1.0}};
    // The adjective is already in the list at full strength, so its own adverbs are tried even
    // when no sense is found here.
    const auto senses = wordnet.sensesIn(lexicon::PartOfSpeech::Adjective, adjective);
    for (std::size_t rank = 0; rank < senses.size() && rank < kMainSenses; ++rank) {
        const Synset* sense = cache.get(senses[rank]);
        if (!sense) continue;
        const double weight = senseWeight(rank);
        // The lemmas go in as WordNet stores them, since comesFrom compares them with stored
        // lemmas; displayed() is applied only to what is shown.
        for (const std::string& lemma : sense->words)
            adjectives.emplace_back(lemma, weight * kOfASynonym);
        for (const auto& [link, target] : sense->links)
            if (link == Link::Similar)
                if (const Synset* similar = cache.get(target))
                    for (const std::string& lemma : similar->words)
                        adjectives.emplace_back(lemma, weight * kOfASimilar);
    }
    RelatedWords words;
    for (const auto& [from, strength] : adjectives)
        for (const std::string& spelling : adverbSpellings(from)) {
            if (!wordnet.lists(lexicon::PartOfSpeech::Adverb, spelling)) continue;
            for (const SynsetId& id : wordnet.sensesIn(lexicon::PartOfSpeech::Adverb, spelling)) {
                const Synset* adverb = cache.get(id);
                // Senses are tested one by one, so an adverb with several meanings contributes
                // only the lemmas of those that come from this adjective.
                if (!adverb || !comesFrom(*adverb, from, cache)) continue;
                for (const std::string& lemma : adverb->words) {
                    Relatedness& related = words[displayed(lemma)];
                    related.parts |= partBit(lexicon::PartOfSpeech::Adverb);
                    // On a tie the earlier source keeps its reason, so the order of the list
                    // matters: a word reached equally from two adjectives names the first.
                    if (related.score >= strength) continue;
                    related.score = strength;
                    related.reason = "adverb of " + displayed(from);
                }
            }
        }
    // An adverb may be spelt like the adjective asked about, which is no answer to itself.
    words.erase(adjective);
    return words;
}

}  // namespace lettrix::meaning::paths
