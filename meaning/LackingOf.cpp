/*
 * Finds adjectives by intersecting two sets of definitions: those that use a word of lacking and
 * those that use a term for the thing. Each synset in both gets a strength by where the term
 * stands, and its lemmas are then scored with the best strength of their synsets. Both words need
 * only occur in the same definition; their order and distance are not compared.
 */
#include "meaning/LackingOf.h"

#include <array>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace lettrix::meaning::paths {
namespace {

constexpr std::array<std::string_view, 3> kLacking = {"lacking", "without", "devoid"};

// The terms the definitions file the thing under: its base forms and the
// one-word lemmas of its first sense ("colour": color).
std::vector<std::string> thingTerms(const std::string& thing, const lexicon::WordNet& wordnet,
                                    SynsetCache& cache) {
    // With no base form the thing stands for itself, so there is at least one term to look up.
    std::vector<std::string> terms = wordnet.baseForms(thing);
    if (terms.empty()) terms.push_back(thing);
    const auto senses = wordnet.sensesIn(lexicon::PartOfSpeech::Noun, thing);
    if (!senses.empty())
        if (const Synset* first = cache.get(senses.front()))
            for (const std::string& lemma : first->words)
                if (lemma.find('_') == std::string::npos &&
                    std::find(terms.begin(), terms.end(), lemma) == terms.end())
                    terms.push_back(lemma);
    return terms;
}

}  // namespace

RelatedWords lackingOf(const std::string& thing, const lexicon::WordNet& wordnet,
                       const GlossIndex& glosses, SynsetCache& cache) {
    constexpr double kFurtherIn = 0.7;
    std::unordered_set<SynsetId, SynsetHash> lacking;
    for (const std::string_view word : kLacking)
        for (const GlossPosting& posting : glosses.postings(word))
            if (posting.synset.part == lexicon::PartOfSpeech::Adjective)
                lacking.insert(posting.synset);
    std::unordered_map<SynsetId, double, SynsetHash> found;
    for (const std::string& term : thingTerms(thing, wordnet, cache))
        for (const GlossPosting& posting : glosses.postings(term))
            if (lacking.contains(posting.synset)) {
                double& strength = found[posting.synset];
                // A definition may be reached through several terms, or several times through one:
                // 0.7 followed by 1.0 leaves 1.0, in either order.
                strength = std::max(strength, posting.leading ? 1.0 : kFurtherIn);
            }
    RelatedWords words;
    for (const auto& [id, strength] : found) {
        const Synset* synset = cache.get(id);
        if (!synset) continue;
        for (const std::string& lemma : synset->words) {
            Relatedness& related = words[displayed(lemma)];
            related.parts |= partBit(lexicon::PartOfSpeech::Adjective);
            // The reason is the same for each synset, so the unordered walk over `found` can't
            // change the outcome: the highest strength wins.
            if (related.score >= strength) continue;
            related.score = strength;
            related.reason = "its definition says lacking " + thing;
        }
    }
    // The thing may share a spelling with an adjective found, and is no answer to itself.
    words.erase(thing);
    return words;
}

}  // namespace lettrix::meaning::paths
