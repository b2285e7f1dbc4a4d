#pragma once

// The pieces a search by meaning passes between its steps: the parts of the
// text that lead into WordNet, the paths by which they reach synsets, and
// the definitions that use their words. Internal to the search's files.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "lexicon/WordNet.h"
#include "meaning/GlossIndex.h"
#include "meaning/SynsetTable.h"
#include "text/Letter.h"

namespace lettrix::meaning::paths {

using lexicon::Link;
using lexicon::Synset;
using lexicon::SynsetId;

// A multi-word entry the text names says more than its words one by one.
constexpr double kEntryWeight = 1.5;

// Beyond this many postings a word of definitions says little.
constexpr std::size_t kCommonGlossWord = 300;

// The senses of a word followed in its main part of speech.
constexpr std::size_t kMainSenses = 8;

struct LinkWeight {
    Link link;
    double weight;
    const char* phrase;  // how the reached word relates to the one it came from
    bool followOn;       // whether a second step may start from it
};

struct SynsetHash {
    std::size_t operator()(const SynsetId& id) const noexcept {
        return std::hash<std::uint64_t>()(id.offset * 4 + static_cast<std::uint64_t>(id.part));
    }
};

// The synsets a query reads, each read once: from the table when there is
// one, else (or where the table lacks it, so that a bad record is still
// told) from the data files.
class SynsetCache {
  public:
    SynsetCache(const lexicon::WordNet& wordnet, const SynsetTable* table)
        : wordnet_(wordnet), table_(table) {}

    const Synset* get(SynsetId id) {
        auto [at, added] = cache_.try_emplace(id);
        if (added) {
            if (table_) at->second = table_->synset(id);
            if (!at->second) at->second = wordnet_.synset(id);
        }
        return at->second ? &*at->second : nullptr;
    }

  private:
    const lexicon::WordNet& wordnet_;
    const SynsetTable* table_;
    std::unordered_map<SynsetId, std::optional<Synset>, SynsetHash> cache_;
};

inline std::string displayed(std::string_view lemma) {
    std::string word(lemma);
    for (char& c : word) {
        if (c == '_') c = ' ';
        c = text::lowerCased(c);
    }
    return word;
}

// One part of the text that leads into WordNet: a content word, or a run of
// words WordNet has as an entry.
struct Lead {
    std::string label;  // as the reasons name it
    std::string word;   // as the text has it
    std::vector<SynsetId> senses;
    std::vector<std::string> glossTerms;
    double weight = 1;
};

// How a synset was reached from a lead: directly, through one link, through
// two (by way of `middle`), or by its definition. The words of the reason
// are only made for the paths that win.
struct Path {
    double strength = 0;
    const LinkWeight* first = nullptr;
    const LinkWeight* second = nullptr;
    SynsetId middle;
    bool byDefinition = false;
    std::string_view synonym;             // of the lead, that the definition uses in its place
    const char* relation = "synonym of";  // how that word relates to the lead
};

// The synsets one lead reaches, each with its strongest path.
class Reach {
  public:
    void offer(SynsetId id, const Path& path) {
        auto [at, added] = best_.try_emplace(id, path);
        if (!added && at->second.strength < path.strength) at->second = path;
    }
    const auto& best() const { return best_; }

  private:
    std::unordered_map<SynsetId, Path, SynsetHash> best_;
};

// Senses further down a word's list are rarer meanings of it.
inline double senseWeight(std::size_t rank) {
    return std::max(0.5, 1.0 - 0.08 * static_cast<double>(rank));
}

// A word's main part of speech is the one WordNet gives most senses ("dog"
// is a noun seven times, a verb once); its senses in other parts weigh less.
inline lexicon::PartOfSpeech mainPart(const std::vector<SynsetId>& senses) {
    std::array<std::size_t, 4> count{};
    for (const SynsetId& sense : senses)
        ++count[static_cast<std::size_t>(sense.part)];
    return static_cast<lexicon::PartOfSpeech>(std::max_element(count.begin(), count.end()) -
                                              count.begin());
}
constexpr double kOtherPart = 0.8;

inline std::string firstWord(const Synset& synset) {
    return synset.words.empty() ? std::string() : displayed(synset.words.front());
}

// The definitions that use each lead's words, looked up before any record
// is read, and how many leads use each definition: a definition that uses
// several words of the text ("a large body of water") is followed however
// common its words are. A lead's synonyms are looked up too, a step weaker:
// a definition may say "sea" where the text says "ocean", or "cat" where it
// says "feline".
struct TermPostings {
    std::vector<GlossPosting> postings;
    double rarity = 1;  // a word used by many definitions tells less about each
    double weight = 1;
    std::string synonym;  // the synonym whose postings these are; empty for the lead's own
    const char* relation = "synonym of";  // how the synonym relates to the lead
    // The postings of the rarest of the lead's own forms ("striped", not
    // "strip", which the detachment rules also make of it).
    std::size_t rarestForm = 0;
    // Whether these are the postings of a word of the lead's own definition
    // ("spines" for prickly), a looser lead than a synonym.
    bool definitionWord = false;
};

struct Definitions {
    std::vector<std::vector<TermPostings>> ofLead;  // per lead: its own terms, then synonyms
    std::unordered_map<SynsetId, std::size_t, SynsetHash> leadsUsing;
    // The definitions that a narrowing word uses which few definitions use
    // ("evergreen", not "having").
    std::unordered_set<SynsetId, SynsetHash> usedByRareNarrowing;
};

inline double rarityOf(std::size_t postings) {
    return 1.0 / (1.0 + 0.35 * std::log10(1.0 + static_cast<double>(postings) / 20.0));
}

// Whether one of the text's main leads (its head, or an entry it names)
// reaches a synset by its links.
inline bool reachedByMainLead(SynsetId id, const std::vector<Lead>& leads,
                              const std::vector<Reach>& reaches) {
    for (std::size_t i = 0; i < leads.size(); ++i)
        if (leads[i].weight >= 1.0 && reaches[i].best().contains(id)) return true;
    return false;
}

// Whether a synset is a kind of one of `kinds`, following its broader terms
// up to `levels` steps.
inline bool descendsFrom(SynsetId id, const std::set<SynsetId>& kinds, SynsetCache& cache,
                         std::size_t levels) {
    std::vector<SynsetId> level = {id};
    for (std::size_t depth = 0; depth < levels && !level.empty(); ++depth) {
        std::vector<SynsetId> next;
        for (const SynsetId& at : level)
            if (const Synset* synset = cache.get(at))
                for (const auto& [link, target] : synset->links)
                    if (link == Link::Broader) {
                        if (kinds.contains(target)) return true;
                        next.push_back(target);
                    }
        level = std::move(next);
    }
    return false;
}

}  // namespace lettrix::meaning::paths
