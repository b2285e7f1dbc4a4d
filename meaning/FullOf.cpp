/*
 * Walks two link steps from a noun, over Derived links to adjectives and from those over Similar
 * links, merging each synset's words into one scored map.
 */
#include "meaning/FullOf.h"

namespace lettrix::meaning::paths {

RelatedWords fullOf(const std::string& thing, const lexicon::WordNet& wordnet, SynsetCache& cache) {
    constexpr double kSimilar = 0.85;
    RelatedWords words;
    const auto offer = [&](const Synset& synset, double strength, const std::string& reason) {
        for (const std::string& lemma : synset.words) {
            Relatedness& related = words[displayed(lemma)];
            related.parts |= partBit(lexicon::PartOfSpeech::Adjective);
            // A word reached twice keeps its higher score and that path's reason; on a tie the
            // first stays.
            if (related.score >= strength) continue;
            related.score = strength;
            related.reason = reason;
        }
    };
    const auto senses = wordnet.sensesIn(lexicon::PartOfSpeech::Noun, thing);
    for (std::size_t rank = 0; rank < senses.size() && rank < kMainSenses; ++rank) {
        // This pointer and the adjective's are still read while later gets load more synsets, so
        // the cache must keep earlier records in place.
        const Synset* sense = cache.get(senses[rank]);
        if (!sense) continue;
        for (const auto& [link, target] : sense->links) {
            if (link != Link::Derived || target.part != lexicon::PartOfSpeech::Adjective) continue;
            const Synset* adjective = cache.get(target);
            if (!adjective) continue;
            offer(*adjective, senseWeight(rank), "related to " + thing);
            for (const auto& [link2, target2] : adjective->links)
                if (link2 == Link::Similar)
                    if (const Synset* similar = cache.get(target2))
                        offer(*similar, senseWeight(rank) * kSimilar,
                              "similar to " + displayed(adjective->words.front()) +
                                  " (related to " + thing + ")");
        }
    }
    // An adjective spelled like the noun would otherwise answer with the word asked about.
    words.erase(thing);
    return words;
}

}  // namespace lettrix::meaning::paths
