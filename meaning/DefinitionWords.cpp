#include "meaning/DefinitionWords.h"

#include <algorithm>
#include <optional>

#include "meaning/MeaningText.h"

namespace lettrix::meaning::paths {

const LinkWeight kDefinitionWord = {Link::Derived, 0.4, "used in the definition of", false};

namespace {

// The senses of the lead whose definitions are read, and the words read of
// each.
constexpr std::size_t kDefinedSenses = 2;
constexpr std::size_t kDefinitionWords = 8;

// Whether a definition's word is the defined word's own root or a form of
// it ("a person who settles", for settler; "the act of rowing", for
// rowing): it says nothing new. Its common endings are cut off first.
bool sharesRoot(std::string_view used, std::string_view defined) {
    for (const std::string_view ending : {"ing", "es", "ed", "er", "s"})
        if (used.size() > ending.size() + 2 && used.ends_with(ending)) {
            used.remove_suffix(ending.size());
            break;
        }
    return defined.starts_with(used) || used.starts_with(defined);
}

// The senses whose definitions are read: the lead's first, and the first
// of each part of speech of its other base forms ("rowing" is a sport, and
// a form of "row", to propel with oars).
std::vector<std::pair<SynsetId, std::size_t>> definedSenses(const Lead& lead,
                                                            const lexicon::WordNet& wordnet) {
    std::vector<std::pair<SynsetId, std::size_t>> defined;
    for (std::size_t rank = 0; rank < lead.senses.size() && rank < kDefinedSenses; ++rank)
        defined.emplace_back(lead.senses[rank], rank);
    for (const std::string& base : lead.glossTerms) {
        if (displayed(base) == lead.word || displayed(base) == lead.label) continue;
        std::optional<lexicon::PartOfSpeech> part;
        for (const SynsetId& sense : wordnet.sensesAsListed(base))
            if (sense.part != part) {
                part = sense.part;
                if (std::find_if(defined.begin(), defined.end(),
                                 [&](const auto& d) { return d.first == sense; }) == defined.end())
                    defined.emplace_back(sense, 0);
            }
    }
    return defined;
}

// Of a synset's lemmas, the one a definition's word is a form of: the one
// it shares the longest start with ("bees": bee); "" when none shares one.
std::string lemmaNamed(const Synset& synset, std::string_view word) {
    std::string best;
    std::size_t longest = 0;
    for (const std::string& lemma : synset.words) {
        const std::string shown = displayed(lemma);
        const auto [at, _] = std::mismatch(shown.begin(), shown.end(), word.begin(), word.end());
        const auto shared = static_cast<std::size_t>(at - shown.begin());
        if (shared > longest) {
            longest = shared;
            best = shown;
        }
    }
    return best;
}

}  // namespace

DefinitionWords definitionWordsOf(const Lead& lead, const lexicon::WordNet& wordnet,
                                  SynsetCache& cache) {
    DefinitionWords found;
    for (const auto& [id, rank] : definedSenses(lead, wordnet)) {
        // The saved table keeps no definitions: the record is read for it.
        const auto sense = wordnet.synset(id);
        if (!sense) continue;
        const MeaningText definition = parseMeaningText(sense->definition);
        std::size_t used = 0;
        for (std::size_t i = 0; i < definition.words.size() && used < kDefinitionWords; ++i) {
            const std::string& word = definition.words[i];
            if (!definition.content[i] || word.size() < 3) continue;
            ++used;
            // A thing it is made of, by or for is named by a noun, which
            // is looked up among the nouns alone ("bees" is bee, not be).
            const auto senses = wordnet.sensesIn(lexicon::PartOfSpeech::Noun, word);
            if (senses.empty() || sharesRoot(word, lead.word)) continue;
            const Synset* noun = cache.get(senses.front());
            if (!noun) continue;
            // No lemma of the record shares a letter with the word where a
            // damaged table gave the wrong record: nothing to answer with.
            const std::string lemma = lemmaNamed(*noun, word);
            if (lemma.empty()) continue;
            double& strength = found[lemma];
            strength = std::max(strength, senseWeight(rank) * kDefinitionWord.weight);
        }
    }
    return found;
}

// Whether a lead's word is part of an entry the text names ("water" in "body
// of water"): the entry's definition says what its words' would, and
// looking theirs up would cost as much again.
bool withinAnEntry(const std::vector<Lead>& leads, std::size_t which) {
    const std::string& word = leads[which].word;
    return std::any_of(leads.begin(), leads.end(), [&](const Lead& lead) {
        return lead.weight == kEntryWeight && lead.word != word &&
               (" " + lead.word + " ").find(" " + word + " ") != std::string::npos;
    });
}

}  // namespace lettrix::meaning::paths
