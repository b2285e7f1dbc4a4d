#include "meaning/UsualPlurals.h"

#include <algorithm>
#include <optional>
#include <string>

#include "meaning/Inflection.h"

namespace lettrix::meaning::paths {
namespace {

// Whether a definition says its thing is spoken of in the plural: a
// parenthesis that names the plural and not the singular too.
bool saysPlural(std::string_view definition) {
    for (std::size_t open = definition.find('('); open != std::string_view::npos;
         open = definition.find('(', open + 1)) {
        const std::size_t close = definition.find(')', open);
        const std::string_view aside = definition.substr(open, close - open);
        if (aside.find("plural") != std::string_view::npos &&
            aside.find("singular") == std::string_view::npos)
            return true;
    }
    return false;
}

bool reached(SynsetId id, const std::vector<Reach>& reaches) {
    return std::any_of(reaches.begin(), reaches.end(),
                       [id](const Reach& reach) { return reach.best().contains(id); });
}

}  // namespace

void addUsualPlurals(RelatedWords& related, const std::vector<Reach>& reaches,
                     const GlossIndex& glosses, const lexicon::WordNet& wordnet,
                     SynsetCache& cache) {
    // Only the strongest of the synsets reached whose definitions use the
    // word have their definitions read: a weak word's plural would rank
    // too low to matter, and each read is one more of the data file.
    constexpr std::size_t kMostRead = 12;
    std::vector<std::pair<double, SynsetId>> candidates;
    for (const GlossPosting& posting : glosses.postings("plural")) {
        const SynsetId id = posting.synset;
        if (id.part != lexicon::PartOfSpeech::Noun || !reached(id, reaches)) continue;
        const Synset* synset = cache.get(id);
        if (!synset) continue;
        double best = 0;
        for (const std::string& lemma : synset->words)
            if (const auto found = related.find(displayed(lemma)); found != related.end())
                best = std::max(best, found->second.score);
        if (best > 0) candidates.emplace_back(best, id);
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    if (candidates.size() > kMostRead) candidates.resize(kMostRead);
    RelatedWords plurals;
    for (const auto& [score, id] : candidates) {
        const std::optional<Synset> full = wordnet.synset(id);
        if (!full || !saysPlural(full->definition)) continue;
        const Synset* synset = cache.get(id);
        if (!synset) continue;
        for (const std::string& lemma : synset->words) {
            const auto base = related.find(displayed(lemma));
            if (base == related.end() || base->first.find(' ') != std::string::npos) continue;
            // The regular plurals WordNet reads back to the lemma: these
            // words are few, and none is irregular enough to need the
            // exception lists read for it.
            for (const std::string& spelling : regularSpellings(base->first, Form::Plural)) {
                const auto bases = wordnet.baseForms(spelling);
                if (std::find(bases.begin(), bases.end(), lemma) == bases.end()) continue;
                Relatedness& plural = plurals[spelling];
                if (plural.score >= base->second.score) continue;
                plural = {base->second.score,
                          "plural of " + base->first + ", " + base->second.reason,
                          partBit(lexicon::PartOfSpeech::Noun)};
            }
        }
    }
    for (auto& [spelling, plural] : plurals)
        related.try_emplace(spelling, std::move(plural));
}

}  // namespace lettrix::meaning::paths
