#include "meaning/AgentNouns.h"

#include <algorithm>
#include <set>
#include <vector>

namespace lettrix::meaning::paths {
namespace {

// WordNet's person: the synset that has both of these words.
bool isPersonSynset(const Synset& synset) {
    const auto has = [&synset](std::string_view word) {
        return std::find(synset.words.begin(), synset.words.end(), word) != synset.words.end();
    };
    return has("person") && has("individual");
}

// Whether the noun synset is a kind of person, however far down (a singer
// is a musician, a performer, an entertainer, a person). The walk up the
// broader terms is bounded, as WordNet's tree is not deep.
bool isAPerson(SynsetId id, SynsetCache& cache) {
    constexpr std::size_t kDeepest = 16;
    std::vector<SynsetId> level = {id};
    std::set<SynsetId> seen;
    for (std::size_t depth = 0; depth < kDeepest && !level.empty(); ++depth) {
        std::vector<SynsetId> up;
        for (const SynsetId& at : level) {
            const Synset* synset = cache.get(at);
            if (!synset) continue;
            if (isPersonSynset(*synset)) return true;
            for (const auto& [link, target] : synset->links)
                if (link == Link::Broader && seen.insert(target).second) up.push_back(target);
        }
        level = std::move(up);
    }
    return false;
}

}  // namespace

RelatedWords agentsOf(const std::string& verb, const lexicon::WordNet& wordnet,
                      SynsetCache& cache) {
    RelatedWords words;
    const auto senses = wordnet.sensesIn(lexicon::PartOfSpeech::Verb, verb);
    std::string base = verb;
    if (const auto bases = wordnet.baseForms(verb); !bases.empty()) base = displayed(bases.front());
    for (std::size_t rank = 0; rank < senses.size() && rank < kMainSenses; ++rank) {
        const Synset* sense = cache.get(senses[rank]);
        if (!sense) continue;
        for (const auto& [link, target] : sense->links) {
            if (link != Link::Derived || target.part != lexicon::PartOfSpeech::Noun ||
                !isAPerson(target, cache))
                continue;
            const Synset* agent = cache.get(target);
            if (!agent) continue;
            for (const std::string& lemma : agent->words) {
                Relatedness& related = words[displayed(lemma)];
                related.parts |= partBit(lexicon::PartOfSpeech::Noun);
                if (related.score >= senseWeight(rank)) continue;
                related.score = senseWeight(rank);
                related.reason = "one who " + verb;
            }
        }
    }
    words.erase(verb);
    words.erase(base);
    return words;
}

}  // namespace lettrix::meaning::paths
