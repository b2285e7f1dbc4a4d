#include "meaning/HomesOf.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace lettrix::meaning::paths {
namespace {

using lexicon::PartOfSpeech;

// The broader kinds of the dweller whose names are looked up, each level
// weaker: a definition may say "animals" where the text says "bird".
constexpr std::size_t kDwellerLevels = 3;
constexpr double kLevelUp = 0.8;
// What a home is: the first senses of the words for where a creature lives,
// and their broader terms this many levels up (housing, structure...).
constexpr const char* kHomeWords[] = {"dwelling", "habitation", "shelter"};
constexpr std::size_t kHomeSenses = 1;
constexpr std::size_t kHomeLevels = 1;
// How far up a candidate's broader terms are followed to find a home's kind.
constexpr std::size_t kAncestry = 8;
// At most this many definitions are followed up their broader terms.
constexpr std::size_t kMostClimbs = 400;
// A home that only its definition calls one is weaker than a kind of home.
constexpr double kSaidToBeAHome = 0.8;
// A kind of a home is one too, a step weaker ("monastery": abbey, priory).
constexpr double kKindOfAHome = 0.7;

struct Term {
    std::string word;
    double strength;
    std::string reason;
};

bool oneWord(const std::string& word) {
    return word.find(' ') == std::string::npos;
}

// The dweller's own words, then those of its broader kinds.
std::vector<Term> dwellerTerms(const std::string& dweller, const lexicon::WordNet& wordnet,
                               SynsetCache& cache, std::set<SynsetId>& senses) {
    std::vector<Term> terms;
    const auto found = wordnet.sensesIn(PartOfSpeech::Noun, dweller);
    if (found.empty()) return terms;
    senses.insert(found.front());
    std::vector<SynsetId> level = {found.front()};
    double strength = 1;
    for (std::size_t depth = 0; depth <= kDwellerLevels && !level.empty(); ++depth) {
        std::vector<SynsetId> next;
        for (const SynsetId& id : level) {
            const Synset* synset = cache.get(id);
            if (!synset) continue;
            for (const std::string& lemma : synset->words) {
                std::string word = displayed(lemma);
                if (!oneWord(word)) continue;
                std::string reason = "its definition uses " + word;
                if (depth > 0) reason += " (broader than " + dweller + ")";
                terms.push_back({std::move(word), strength, std::move(reason)});
            }
            for (const auto& [link, target] : synset->links)
                if (link == Link::Broader) next.push_back(target);
        }
        level = std::move(next);
        strength *= kLevelUp;
    }
    return terms;
}

// The synsets that are what a home is, and the words that name them.
void homeKinds(const lexicon::WordNet& wordnet, SynsetCache& cache, std::set<SynsetId>& kinds,
               std::set<std::string>& words) {
    std::vector<SynsetId> level;
    for (const char* home : kHomeWords) {
        const auto senses = wordnet.sensesIn(PartOfSpeech::Noun, home);
        for (std::size_t i = 0; i < senses.size() && i < kHomeSenses; ++i)
            level.push_back(senses[i]);
    }
    for (std::size_t depth = 0; depth <= kHomeLevels && !level.empty(); ++depth) {
        std::vector<SynsetId> next;
        for (const SynsetId& id : level) {
            if (!kinds.insert(id).second) continue;
            const Synset* synset = cache.get(id);
            if (!synset) continue;
            if (depth <= 1)
                for (const std::string& lemma : synset->words)
                    if (std::string word = displayed(lemma); oneWord(word)) words.insert(word);
            for (const auto& [link, target] : synset->links)
                if (link == Link::Broader) next.push_back(target);
        }
        level = std::move(next);
    }
}

// Whether a synset's broader term is among `synsets`: a warren, "tunnels
// occupied by rabbits", is a burrow, "a hole made by an animal, usually for
// shelter".
bool aKindOfOneOf(SynsetId id, const std::unordered_set<SynsetId, SynsetHash>& synsets,
                  SynsetCache& cache) {
    const Synset* synset = cache.get(id);
    if (!synset) return false;
    return std::any_of(synset->links.begin(), synset->links.end(), [&](const auto& link) {
        return link.link == Link::Broader && synsets.contains(link.target);
    });
}

}  // namespace

RelatedWords homesOf(const std::string& dweller, const lexicon::WordNet& wordnet,
                     const GlossIndex& glosses, SynsetCache& cache) {
    RelatedWords homes;
    std::set<SynsetId> dwellerSenses;
    const std::vector<Term> terms = dwellerTerms(dweller, wordnet, cache, dwellerSenses);
    if (terms.empty()) return homes;
    std::set<SynsetId> kinds;
    std::set<std::string> kindWords;
    homeKinds(wordnet, cache, kinds, kindWords);
    std::unordered_set<SynsetId, SynsetHash> saidToBeAHome;
    for (const std::string& word : kindWords)
        for (const GlossPosting& posting : glosses.postings(word))
            saidToBeAHome.insert(posting.synset);
    // Only the words for a home itself, not those of its broader terms
    // (structure), say so of a broader term of the dweller's synset.
    std::unordered_set<SynsetId, SynsetHash> saidToShelter;
    for (const char* word : kHomeWords)
        for (const GlossPosting& posting : glosses.postings(word))
            saidToShelter.insert(posting.synset);
    const auto offer = [&](const Synset& synset, double strength, const std::string& reason) {
        for (const std::string& lemma : synset.words) {
            const std::string shown = displayed(lemma);
            if (shown == dweller) continue;
            Relatedness& related = homes[shown];
            related.parts |= partBit(PartOfSpeech::Noun);
            if (related.score >= strength) continue;
            related.score = strength;
            related.reason = reason;
        }
    };
    // How much of a home each synset whose definition names the dweller is,
    // found once each.
    std::unordered_map<SynsetId, double, SynsetHash> homeness;
    std::size_t climbs = 0;
    for (const Term& term : terms)
        for (const GlossPosting& posting : glosses.postings(term.word)) {
            if (posting.synset.part != PartOfSpeech::Noun || dwellerSenses.contains(posting.synset))
                continue;
            auto [at, added] = homeness.try_emplace(posting.synset, 0.0);
            if (added && climbs++ < kMostClimbs) {
                if (descendsFrom(posting.synset, kinds, cache, kAncestry))
                    at->second =
                        descendsFrom(posting.synset, dwellerSenses, cache, kAncestry) ? 0.0 : 1.0;
                else if (saidToBeAHome.contains(posting.synset))
                    at->second = kSaidToBeAHome;
                else if (aKindOfOneOf(posting.synset, saidToShelter, cache))
                    at->second = kSaidToBeAHome * kKindOfAHome;
            } else if (added && saidToBeAHome.contains(posting.synset)) {
                at->second = kSaidToBeAHome;
            }
            const double strength = term.strength * at->second;
            if (strength == 0) continue;
            const Synset* synset = cache.get(posting.synset);
            if (!synset) continue;
            offer(*synset, strength, term.reason);
            for (const auto& [link, target] : synset->links)
                if (link == Link::Narrower)
                    if (const Synset* kind = cache.get(target))
                        offer(*kind, strength * kKindOfAHome,
                              "a kind of " + firstWord(*synset) + " (" + term.reason + ")");
        }
    return homes;
}

}  // namespace lettrix::meaning::paths
