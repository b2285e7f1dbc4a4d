/*
 * Walks at most two links out from the leading senses of a whole: first to its parts, then to the
 * kinds and parts of those. Both steps feed one map through the same lambda, which keeps the
 * strongest path to each word. Synsets come through the caller's cache, and one it cannot give is
 * skipped.
 */
#include "meaning/PartsOfAWhole.h"

#include <algorithm>

namespace lettrix::meaning::paths {

bool isEntry(const MeaningText& text, const lexicon::WordNet& wordnet) {
    std::string entry;
    for (const std::string& word : text.words)
        entry.append(entry.empty() ? "" : " ").append(word);
    return !wordnet.partsListing(entry).empty();
}

RelatedWords partsOf(const std::string& whole, const MeaningText& text,
                     const lexicon::WordNet& wordnet, SynsetCache& cache) {
    constexpr double kFurther = 0.8;
    RelatedWords words;
    const auto offer = [&](SynsetId id, double strength, const std::string& reason) {
        const Synset* synset = cache.get(id);
        if (!synset) return;
        for (const std::string& lemma : synset->words) {
            const std::string shown = displayed(lemma);
            // A whole of several words equals no single word of the text, so it is compared
            // separately.
            if (shown == whole ||
                std::find(text.words.begin(), text.words.end(), shown) != text.words.end())
                continue;
            Relatedness& related = words[shown];
            // Set before the score test, so a weaker path still adds its part of speech.
            related.parts |= partBit(id.part);
            // On a tie the earlier path keeps its reason.
            if (related.score >= strength) continue;
            related.score = strength;
            related.reason = reason;
        }
    };
    const auto senses = wordnet.sensesAsListed(whole);
    for (std::size_t rank = 0; rank < senses.size() && rank < kMainSenses; ++rank) {
        // This pointer is used across later cache.get() calls, so the cache must keep its records
        // in place.
        const Synset* sense = cache.get(senses[rank]);
        if (!sense) continue;
        for (const auto& [link, target] : sense->links) {
            if (link != Link::HasPart) continue;
            offer(target, senseWeight(rank), "part of " + whole);
            const Synset* part = cache.get(target);
            if (!part) continue;
            for (const auto& [link2, target2] : part->links) {
                if (link2 == Link::Narrower)
                    offer(target2, senseWeight(rank) * kFurther,
                          "a kind of " + firstWord(*part) + " (part of " + whole + ")");
                else if (link2 == Link::HasPart)
                    offer(target2, senseWeight(rank) * kFurther,
                          "part of " + firstWord(*part) + " (part of " + whole + ")");
            }
        }
    }
    return words;
}

}  // namespace lettrix::meaning::paths
