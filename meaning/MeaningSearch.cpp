#include "meaning/MeaningSearch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "meaning/AgentNouns.h"
#include "meaning/DefinitionWords.h"
#include "meaning/FarKinds.h"
#include "meaning/FormAgreement.h"
#include "meaning/FullOf.h"
#include "meaning/HomesOf.h"
#include "meaning/Inflection.h"
#include "meaning/LackingOf.h"
#include "meaning/MannerAdverbs.h"
#include "meaning/MeaningIdioms.h"
#include "meaning/MeaningPaths.h"
#include "meaning/MeaningText.h"
#include "meaning/PartsOfAWhole.h"
#include "meaning/UsualPlurals.h"
#include "text/Letter.h"

namespace lettrix::meaning {
namespace {

using namespace paths;

// The longest run of words tried as one WordNet entry.
constexpr std::size_t kLongestEntry = 6;

// How much the weaker of a word's two kinds of evidence adds.
constexpr double kSecondEvidence = 0.3;

// A word that narrows down the head of the text counts for half of it: the
// answer is a kind of the head ("rough draft" is a sketch), so a word that
// only the narrowing word reaches ("rugged", similar to rough) must not
// outrank the head's own kinds and wholes.
constexpr double kModifierWeight = 0.5;

// Beyond kCommonGlossWord postings a word of definitions says little; only
// the definitions it leads are then followed, and at most kMostDefinitions
// of them. A word that only narrows the text down is followed only where it
// leads a definition.
constexpr std::size_t kMostDefinitions = 100;

// The senses of a word followed in its parts of speech other than its main
// one (kMainSenses there): rare senses cost reads and mostly bring noise.
constexpr std::size_t kOtherSenses = 3;

// A second step starts only from the first senses of the head of the text
// and never from a hub (a synset with more links than this, such as
// "person"), whose hundreds of neighbours say little about the text.
constexpr std::size_t kSecondStepSenses = 4;
constexpr std::size_t kHubLinks = 40;

// Each further hop away from the text's own synsets weakens a path.
constexpr double kSecondStep = 0.7;

// A crossword definition is often more particular than its answer ("sailing
// vessel" for ship, "rough draft" for sketch), so a broader term weighs
// more than a derived word or a part, though still less than a narrower
// term.
constexpr LinkWeight kLinks[] = {
    {Link::Similar, 0.85, "similar to", true},   {Link::Narrower, 0.8, "a kind of", true},
    {Link::Derived, 0.6, "related to", false},   {Link::AlsoSee, 0.6, "see also", false},
    {Link::Broader, 0.65, "broader than", true}, {Link::HasPart, 0.45, "part of", true},
    {Link::PartOf, 0.45, "has part", true},
};

const LinkWeight* weightOf(Link link) {
    for (const LinkWeight& known : kLinks)
        if (known.link == link) return &known;
    return nullptr;  // antonyms: opposite, not close
}

std::string reasonOf(const Path& path, const Lead& lead, SynsetCache& cache) {
    if (path.byDefinition)
        return path.synonym.empty() ? "its definition uses " + lead.label
                                    : "its definition uses " + std::string(path.synonym) + " (" +
                                          path.relation + " " + lead.label + ")";
    if (!path.first) return "synonym of " + lead.label;
    std::string reason;
    if (path.second) {
        const Synset* middle = cache.get(path.middle);
        reason.append(path.second->phrase).append(" ");
        reason.append(middle ? firstWord(*middle) : std::string()).append(" (");
    }
    reason.append(path.first->phrase).append(" ").append(lead.label);
    if (path.second) reason.append(")");
    return reason;
}

void followLinks(const Lead& lead, SynsetCache& cache, Reach& reach) {
    std::size_t rank = 0;
    std::optional<lexicon::PartOfSpeech> part;
    const lexicon::PartOfSpeech main = mainPart(lead.senses);
    for (const SynsetId& sense : lead.senses) {
        rank = (part == sense.part) ? rank + 1 : 0;
        part = sense.part;
        const bool narrowing = lead.weight < 1.0;
        if (rank >= (sense.part == main ? kMainSenses : kOtherSenses) / (narrowing ? 2 : 1))
            continue;
        const double strength = senseWeight(rank) * (sense.part == main ? 1.0 : kOtherPart);
        const bool secondStep = lead.weight >= 1.0 && rank < kSecondStepSenses;
        reach.offer(sense, Path{strength, nullptr, nullptr, {}, false, {}});
        const Synset* seed = cache.get(sense);
        if (!seed) continue;
        for (const auto& [link, target] : seed->links) {
            const LinkWeight* first = weightOf(link);
            if (!first) continue;
            const double near = strength * first->weight;
            reach.offer(target, Path{near, first, nullptr, {}, false, {}});
            if (!first->followOn || !secondStep) continue;
            const Synset* middle = cache.get(target);
            if (!middle) continue;
            // An adjective's similar words cluster round a head adjective
            // with many links ("small": tiny, minuscule...): through it
            // only the similar links are followed, however many.
            const bool similarOnly = middle->links.size() > kHubLinks;
            if (similarOnly &&
                !(link == Link::Similar && sense.part == lexicon::PartOfSpeech::Adjective))
                continue;
            for (const auto& [link2, target2] : middle->links) {
                const LinkWeight* second = weightOf(link2);
                if (!second || target2 == sense || (similarOnly && link2 != Link::Similar))
                    continue;
                reach.offer(
                    target2,
                    {near * second->weight * kSecondStep, first, second, target, false, {}});
            }
        }
    }
}

constexpr double kSynonymDefinition = 0.45;
// What a narrowing word's definition that the head confirms is worth at
// least, before the narrowing word's own weight.
constexpr double kConfirmedDefinition = 0.3;
// What a definition that names the head as what it is, and uses a narrowing
// word too, is worth at least.
constexpr double kNamedKind = 0.6;
// A narrowing word used by more definitions than this ("having") confirms
// too little for that.
constexpr std::size_t kFewDefinitions = 2 * kCommonGlossWord;
constexpr std::size_t kSynonymsLookedUp = 4;
constexpr std::size_t kBroaderLookedUp = 3;
constexpr std::size_t kCommonSynonym = 200;
constexpr std::size_t kSistersLookedUp = 8;
constexpr std::size_t kDerivedLookedUp = 3;
constexpr std::size_t kNarrowerLookedUp = 2;

// The one-word synonyms of a lead's first sense, which definitions may use
// in its place, each with how it relates to the lead; for a narrowing word,
// the words of its broader terms too ("a pen for swine" answers "pig's
// home"); for the head, a few of its narrower terms (a sleeping bag "rolls up
// like a bedroll", a kind of bedding); for any, a few words derived from it.
std::vector<std::pair<std::string, const char*>> synonymsOf(const Lead& lead, SynsetCache& cache) {
    std::vector<std::pair<std::string, const char*>> synonyms;
    if (lead.senses.empty()) return synonyms;
    const Synset* first = cache.get(lead.senses.front());
    if (!first) return synonyms;
    const auto add = [&](const Synset& synset, const char* relation, std::size_t most) {
        for (const std::string& lemma : synset.words) {
            std::string word = displayed(lemma);
            if (synonyms.size() >= most || word == lead.label || word == lead.word ||
                word.find(' ') != std::string::npos ||
                std::find(lead.glossTerms.begin(), lead.glossTerms.end(), word) !=
                    lead.glossTerms.end())
                continue;
            synonyms.emplace_back(std::move(word), relation);
        }
    };
    add(*first, "synonym of", kSynonymsLookedUp);
    // A definition may say what a thing does with the word's verb or noun
    // ("a clock that wakes a sleeper": waker; "cleans by suction": sucks).
    {
        const std::size_t most = synonyms.size() + kDerivedLookedUp;
        for (const auto& [link, target] : first->links)
            if (link == Link::Derived)
                if (const Synset* derived = cache.get(target)) add(*derived, "related to", most);
    }
    if (lead.weight >= 1.0) {
        const std::size_t most = synonyms.size() + kNarrowerLookedUp;
        for (const auto& [link, target] : first->links)
            if (link == Link::Narrower)
                if (const Synset* narrower = cache.get(target)) add(*narrower, "a kind of", most);
    }
    if (lead.weight < 1.0)
        for (const auto& [link, target] : first->links)
            if (link == Link::Broader)
                if (const Synset* broader = cache.get(target))
                    add(*broader, "broader than", synonyms.size() + kBroaderLookedUp);
    // An adjective's close words are the others round the same head
    // adjective ("poisonous", "venomous": both similar to toxic).
    if (lead.weight < 1.0 && lead.senses.front().part == lexicon::PartOfSpeech::Adjective) {
        const std::size_t most = synonyms.size() + kSistersLookedUp;
        for (const auto& [link, target] : first->links)
            if (link == Link::Similar)
                if (const Synset* head = cache.get(target); head && head->links.size() <= kHubLinks)
                    for (const auto& [link2, target2] : head->links)
                        if (link2 == Link::Similar && target2 != lead.senses.front())
                            if (const Synset* sister = cache.get(target2))
                                add(*sister, "similar to", most);
    }
    return synonyms;
}

// A rare narrowing word's definitions are looked up under the words of its
// own definition too, the rarer first: "prickly" is said of what has spines
// or thorns, and a cactus has spines.
constexpr std::size_t kDefiningLookedUp = 4;

void addDefiningWords(const DefinitionWords& defining, const GlossIndex& glosses,
                      std::vector<TermPostings>& groups) {
    std::vector<std::pair<std::string, std::vector<GlossPosting>>> rare;
    for (const auto& [word, strength] : defining) {
        auto postings = glosses.postings(word);
        if (!postings.empty() && postings.size() <= kCommonSynonym)
            rare.emplace_back(word, std::move(postings));
    }
    std::sort(rare.begin(), rare.end(), [](const auto& a, const auto& b) {
        return a.second.size() != b.second.size() ? a.second.size() < b.second.size()
                                                  : a.first < b.first;
    });
    if (rare.size() > kDefiningLookedUp) rare.resize(kDefiningLookedUp);
    for (auto& [word, postings] : rare) {
        const double rarity = rarityOf(postings.size());
        groups.push_back({std::move(postings), rarity, kSynonymDefinition, std::move(word),
                          kDefinitionWord.phrase});
        groups.back().definitionWord = true;
    }
}

Definitions lookUpDefinitions(const std::vector<Lead>& leads,
                              const std::vector<DefinitionWords>& definingOf,
                              const GlossIndex& glosses, SynsetCache& cache) {
    Definitions found;
    for (std::size_t which = 0; which < leads.size(); ++which) {
        const Lead& lead = leads[which];
        std::vector<TermPostings> groups(1);
        for (const std::string& term : lead.glossTerms) {
            auto more = glosses.postings(term);
            if (groups[0].postings.empty() || more.size() < groups[0].rarestForm)
                groups[0].rarestForm = more.size();
            groups[0].postings.insert(groups[0].postings.end(), more.begin(), more.end());
        }
        groups[0].rarity = rarityOf(groups[0].postings.size());
        if (lead.glossTerms.size() <= 2 && lead.label.find(' ') == std::string::npos)
            for (auto& [synonym, relation] : synonymsOf(lead, cache)) {
                // A synonym many definitions use ("sweet" for dessert)
                // says little about any of them.
                auto postings = glosses.postings(synonym);
                if (postings.empty() || postings.size() > kCommonSynonym) continue;
                const double rarity = rarityOf(postings.size());
                groups.push_back({std::move(postings), rarity, kSynonymDefinition,
                                  std::move(synonym), relation});
            }
        if (lead.weight < 1.0 && groups[0].rarestForm <= kCommonGlossWord)
            addDefiningWords(definingOf[which], glosses, groups);
        std::set<SynsetId> seen;
        const bool rareNarrowing = lead.weight < 1.0 && groups[0].rarestForm <= kFewDefinitions;
        for (const TermPostings& group : groups)
            for (const GlossPosting& posting : group.postings) {
                if (seen.insert(posting.synset).second) ++found.leadsUsing[posting.synset];
                if (rareNarrowing) found.usedByRareNarrowing.insert(posting.synset);
            }
        found.ofLead.push_back(std::move(groups));
    }
    return found;
}

// A word that narrows the head down is followed into the definitions of the
// synsets the head already reaches, wherever it stands in them: in "stinging
// insect" the insects are a kind of insect, and the one whose definition
// speaks of a sting is the one meant.
void searchDefinitions(const std::vector<Lead>& leads, std::size_t which,
                       const Definitions& definitions, const std::vector<Reach>& reaches,
                       const GlossIndex& glosses, const SynsetTable* table, Reach& reach) {
    const Lead& lead = leads[which];
    const bool narrowing = lead.weight < 1.0;
    for (const TermPostings& group : definitions.ofLead[which]) {
        const bool common = group.postings.size() > kCommonGlossWord || narrowing;
        std::size_t followed = 0;
        for (const GlossPosting& posting : group.postings) {
            const bool confirms = narrowing && reachedByMainLead(posting.synset, leads, reaches);
            const bool shared = definitions.leadsUsing.at(posting.synset) > 1 || confirms;
            if (!shared) {
                if (common && !posting.leading) continue;
                if (common && ++followed > kMostDefinitions) continue;
            }
            // A posting that names a synset the table lacks comes from a
            // damaged index (every synset of the database has a row): it is
            // dropped and told as the index's damage, never the database's.
            if (table && !table->contains(posting.synset)) {
                glosses.noteDamage();
                continue;
            }
            // Below a broader or narrower term of the word's first sense: a
            // definition that merely uses the word is weaker evidence.
            // A narrowing word in the definition of a synset the head
            // already reaches is a second, independent piece of evidence
            // ("vessel for flowers": a vase is a jar, and holds flowers),
            // however many other definitions use the word, and wherever it
            // stands in this one.
            const double plain = 0.6 * group.weight * group.rarity * (posting.leading ? 1.0 : 0.6);
            // A definition that says it is the head ("any tree or shrub")
            // and uses a rare narrowing word as well is as good as a kind of
            // the head, whatever else many definitions say it is.
            const bool namedKind = !narrowing && posting.leading && group.synonym.empty() &&
                                   definitions.usedByRareNarrowing.contains(posting.synset);
            const double strength = confirms ? std::max(plain, kConfirmedDefinition * group.weight)
                                    : namedKind ? std::max(plain, kNamedKind)
                                                : plain;
            reach.offer(posting.synset,
                        Path{strength, nullptr, nullptr, {}, true, group.synonym, group.relation});
        }
    }
}

// The word a definition is about: the last content word before a linking
// word ("fruit of the oak", "room under the roof"), else the last content
// word ("small dog"). The others only narrow it down.
std::size_t headOf(const MeaningText& text) {
    static constexpr std::string_view kLinking[] = {"of",   "for",  "in",   "on",    "with",
                                                    "from", "at",   "by",   "under", "over",
                                                    "to",   "into", "that", "who",   "which"};
    std::size_t head = text.words.size();
    for (std::size_t i = 0; i < text.words.size(); ++i) {
        if (std::find(std::begin(kLinking), std::end(kLinking), text.words[i]) !=
                std::end(kLinking) &&
            head != text.words.size())
            return head;
        if (text.content[i]) head = i;
    }
    return head;
}

bool onlyAdverb(const std::vector<SynsetId>& senses) {
    return !senses.empty() && std::all_of(senses.begin(), senses.end(), [](const SynsetId& id) {
        return id.part == lexicon::PartOfSpeech::Adverb;
    });
}

// The head, unless it is an adverb that qualifies a verb before it ("sleep
// briefly", "walk unsteadily"): then the verb.
std::size_t headOf(const MeaningText& text, const lexicon::WordNet& wordnet) {
    const std::size_t head = headOf(text);
    if (head == text.words.size() || !onlyAdverb(wordnet.senses(text.words[head]))) return head;
    for (std::size_t i = 0; i < head; ++i)
        if (text.content[i]) return i;
    return head;
}

// How a reason names a word of the text: as WordNet has it, the base form
// of an inflected word ("synonym of stroll" for "strolled").
std::string baseLabel(const std::string& word, const lexicon::WordNet& wordnet) {
    const auto bases = wordnet.baseForms(word);
    if (bases.empty()) return word;
    for (const std::string& base : bases)
        if (displayed(base) == word) return word;
    return displayed(bases.front());
}

// A hyphenated word as WordNet writes it: as it is, else with a blank, else
// as one word ("ice-cream" is "ice cream", "e-mail" "email").
std::string asWordNetWrites(const std::string& word, const lexicon::WordNet& wordnet) {
    if (word.find('-') == std::string::npos || !wordnet.partsListing(word).empty()) return word;
    for (const char* with : {" ", ""}) {
        std::string written;
        for (const char c : word)
            if (c == '-')
                written += with;
            else
                written += c;
        if (!wordnet.partsListing(written).empty()) return written;
    }
    return word;
}

// Two words of the text that WordNet writes as one ("any more" is
// "anymore", "sun rise" "sunrise") lead as that word.
void addJoinedWords(const MeaningText& text, const lexicon::WordNet& wordnet,
                    std::vector<Lead>& leads) {
    for (std::size_t i = 0; i + 1 < text.words.size(); ++i) {
        if (text.words[i].size() < 2 || text.words[i + 1].size() < 2) continue;
        if (!text.content[i] && !text.content[i + 1]) continue;
        const std::string joined = text.words[i] + text.words[i + 1];
        if (wordnet.partsListing(joined).empty()) continue;
        leads.push_back({joined,
                         text.words[i] + " " + text.words[i + 1],
                         wordnet.sensesAsListed(joined),
                         {joined},
                         kEntryWeight});
    }
}

// A modifier's synonym and the head may make an entry of WordNet's that the
// text's own words do not: "large cat" is no entry, "big cat" is, and its
// kinds (lion, tiger) are the answers. Only the first senses of the word
// just before the head are tried, so this costs a few lookups.
constexpr std::size_t kSynonymSenses = 3;
constexpr double kSynonymEntryWeight = 1.2;

void addSynonymEntries(const MeaningText& text, std::size_t head, const lexicon::WordNet& wordnet,
                       std::vector<Lead>& leads) {
    if (head == text.words.size() || head == 0 || !text.content[head - 1]) return;
    const std::string& modifier = text.words[head - 1];
    std::vector<std::string> heads;
    for (const std::string& base : wordnet.baseForms(text.words[head]))
        if (displayed(base) != text.words[head]) heads.push_back(displayed(base));
    heads.push_back(text.words[head]);
    std::set<std::string> tried;
    const auto senses = wordnet.sensesAsListed(modifier);
    for (std::size_t i = 0; i < senses.size() && i < kSynonymSenses; ++i) {
        const auto synset = wordnet.synset(senses[i]);
        if (!synset) continue;
        for (const std::string& lemma : synset->words) {
            const std::string synonym = displayed(lemma);
            if (synonym == modifier) continue;
            for (const std::string& noun : heads) {
                const std::string entry = synonym + " " + noun;
                if (!tried.insert(entry).second ||
                    !wordnet.lists(lexicon::PartOfSpeech::Noun, entry))
                    continue;
                auto found = wordnet.sensesAsListed(entry);
                if (!found.empty())
                    leads.push_back({baseLabel(entry, wordnet),
                                     text.words[head - 1] + " " + text.words[head],
                                     std::move(found),
                                     {},
                                     kSynonymEntryWeight});
            }
        }
    }
}

std::vector<Lead> leadsOf(const MeaningText& text, const lexicon::WordNet& wordnet) {
    std::vector<Lead> leads;
    const std::size_t head = headOf(text, wordnet);
    for (std::size_t i = 0; i < text.words.size(); ++i) {
        if (!text.content[i]) continue;
        const std::string word = asWordNetWrites(text.words[i], wordnet);
        Lead lead{baseLabel(word, wordnet), text.words[i], wordnet.sensesAsListed(word),
                  wordnet.baseForms(word), i == head ? 1.0 : kModifierWeight};
        if (lead.glossTerms.empty()) lead.glossTerms.push_back(text.words[i]);
        leads.push_back(std::move(lead));
    }
    addSynonymEntries(text, head, wordnet, leads);
    addJoinedWords(text, wordnet, leads);
    // Runs of words, longest first, that start and end with a content word.
    for (std::size_t length = std::min(kLongestEntry, text.words.size()); length >= 2; --length) {
        for (std::size_t start = 0; start + length <= text.words.size(); ++start) {
            // The whole text may begin or end with a small word: WordNet
            // has idioms so ("on the whole", "at odds").
            const bool whole = length == text.words.size();
            if (!whole && (!text.content[start] || !text.content[start + length - 1])) continue;
            std::string entry = text.words[start];
            for (std::size_t i = start + 1; i < start + length; ++i)
                entry += " " + text.words[i];
            auto senses = wordnet.senses(entry);
            if (!senses.empty())
                leads.push_back(
                    {baseLabel(entry, wordnet), entry, std::move(senses), {}, kEntryWeight});
        }
    }
    return leads;
}

// The words the text itself is made of, which are never an answer to it.
std::set<std::string> ownWords(const std::vector<Lead>& leads) {
    std::set<std::string> own;
    for (const Lead& lead : leads) {
        own.insert(lead.label);
        own.insert(lead.word);
        for (const std::string& form : lead.glossTerms)
            own.insert(displayed(form));
    }
    return own;
}

// The word whose form the answer shares: the head ("walked" in "walked
// slowly"), or the entry of WordNet's that ends with it ("big cats").
std::string formWord(const MeaningText& text, const lexicon::WordNet& wordnet) {
    const std::size_t head = headOf(text, wordnet);
    if (head == text.words.size()) return {};
    std::string run = text.words[head];
    if (!wordnet.baseForms(run).empty()) return run;
    for (std::size_t start = head; start-- > 0 && head - start < kLongestEntry;) {
        run = text.words[start] + " " + run;
        if (text.content[start] && !wordnet.senses(run).empty()) return run;
    }
    return text.words[head];
}

// The form the answers take, as the definition's word has it (see
// FormAgreement.h); nothing, and no exception list read, when that word is a
// base form.
struct Agreement {
    Inflections inflections;
    Form form = Form::Base;
    bool keepBases = false;
};

std::optional<Agreement> agreementOf(const MeaningText& text, const lexicon::WordNet& wordnet) {
    const std::string word = formWord(text, wordnet);
    if (word.empty()) return std::nullopt;
    const auto bases = wordnet.baseForms(word);
    if (std::all_of(bases.begin(), bases.end(),
                    [&](const std::string& b) { return displayed(b) == word; }))
        return std::nullopt;
    Agreement agreement{Inflections(wordnet)};
    agreement.form = agreement.inflections.formOf(word);
    // A form WordNet lists as a lemma of a part that takes it ("quicker" is
    // an adverb) has synonyms of its own form, which stay as they are.
    const auto listing = wordnet.partsListing(word);
    agreement.keepBases = std::any_of(listing.begin(), listing.end(),
                                      [&](auto part) { return takesForm(agreement.form, part); });
    // Things named together ("knives and forks") are as often answered by
    // what they make up (cutlery) as by more things.
    if (agreement.form == Form::Plural &&
        std::find(text.words.begin(), text.words.end(), "and") != text.words.end())
        agreement.keepBases = true;
    return agreement;
}

// The words opposite in meaning to `word`: its antonyms, strongest, then
// the words similar to them or that WordNet says to see ("not wet": dry,
// then arid; "not happy": unhappy, then sad). An adjective
// satellite has no antonym of its own ("damp"), so the antonyms of the
// head adjectives it is similar to count too, a step weaker.
RelatedWords oppositesOf(const std::string& word, const lexicon::WordNet& wordnet,
                         SynsetCache& cache) {
    constexpr double kThroughSimilar = 0.85;
    struct Reached {
        double strength = 0;
        std::string reason;
    };
    std::unordered_map<SynsetId, Reached, SynsetHash> reached;
    const auto offer = [&](SynsetId id, double strength, const std::function<std::string()>& why) {
        Reached& at = reached[id];
        if (at.strength >= strength) return;
        at.strength = strength;
        at.reason = why();
    };
    // Ranked within each part: the adjective "present", whose opposite is
    // absent, comes after sixteen senses of the noun and the verb.
    const auto senses = wordnet.sensesAsListed(word);
    std::array<std::size_t, 4> ranks{};
    for (const SynsetId& id : senses) {
        const std::size_t rank = ranks[static_cast<std::size_t>(id.part)]++;
        if (rank >= kMainSenses) continue;
        const Synset* sense = cache.get(id);
        if (!sense) continue;
        std::vector<std::pair<const Synset*, double>> starts = {{sense, senseWeight(rank)}};
        for (const auto& [link, target] : sense->links)
            if (link == Link::Similar)
                if (const Synset* similar = cache.get(target))
                    starts.emplace_back(similar, senseWeight(rank) * kThroughSimilar);
        for (const auto& [start, strength] : starts)
            for (const auto& [link, target] : start->links) {
                if (link != Link::Antonym) continue;
                const std::string via = start == sense ? word : firstWord(*start);
                offer(target, strength, [&] { return "opposite of " + via; });
                const Synset* opposite = cache.get(target);
                if (!opposite) continue;
                for (const auto& [link2, target2] : opposite->links)
                    if (link2 == Link::Similar || link2 == Link::AlsoSee)
                        offer(target2, strength * kThroughSimilar, [&] {
                            return "similar to " + firstWord(*opposite) + " (opposite of " + via +
                                   ")";
                        });
            }
    }
    RelatedWords words;
    for (const auto& [id, at] : reached) {
        const Synset* synset = cache.get(id);
        if (!synset) continue;
        for (const std::string& lemma : synset->words) {
            const std::string shown = displayed(lemma);
            if (shown == word) continue;
            Relatedness& related = words[shown];
            related.parts |= partBit(id.part);
            if (related.score >= at.strength) continue;
            related.score = at.strength;
            related.reason = at.reason;
        }
    }
    return words;
}

// The thesaurus's words for each lead, after every word WordNet relates:
// mixed in, its looser links would push WordNet's closer ones down. They
// keep the thesaurus's own order (closeness, summed over the leads as
// WordNet's are) below the weakest of WordNet's words.
using ThesaurusLinks = std::vector<std::vector<std::pair<std::string, double>>>;

// The leads the thesaurus is asked about: WordNet's, and the whole text
// where the thesaurus has it as a term of its own and WordNet does not
// ("take care of": look after).
std::vector<Lead> thesaurusLeadsOf(const MeaningText& text, const std::vector<Lead>& leads,
                                   const Thesaurus& thesaurus) {
    std::vector<Lead> asked = leads;
    if (text.words.size() < 2) return asked;
    std::string whole = text.words.front();
    for (std::size_t i = 1; i < text.words.size(); ++i)
        whole += " " + text.words[i];
    const bool led = std::any_of(leads.begin(), leads.end(),
                                 [&whole](const Lead& lead) { return lead.word == whole; });
    if (!led && thesaurus.has(whole)) asked.push_back({whole, whole, {}, {}, kEntryWeight});
    return asked;
}

ThesaurusLinks thesaurusLinksOf(const std::vector<Lead>& leads, const Thesaurus& thesaurus) {
    ThesaurusLinks links;
    for (const Lead& lead : leads)
        links.push_back(thesaurus.related(lead.label));
    return links;
}

// A word WordNet reaches from one part of the text that the thesaurus puts
// beside another part has a second, independent piece of evidence ("ocean
// movement": WordNet has tide as a movement, the thesaurus beside ocean). It
// counts as that part leading to it, a little, so the words WordNet reaches
// keep their order unless the thesaurus agrees with the text as well.
constexpr double kThesaurusConfirms = 0.25;

void confirmByThesaurus(const std::vector<Lead>& leads, const ThesaurusLinks& links,
                        std::unordered_map<std::string, std::vector<std::size_t>>& hitBy,
                        RelatedWords& related) {
    for (std::size_t which = 0; which < leads.size(); ++which)
        for (const auto& [word, closeness] : links[which]) {
            const auto at = related.find(word);
            if (at == related.end()) continue;
            auto& leadsOfWord = hitBy[word];
            if (std::find(leadsOfWord.begin(), leadsOfWord.end(), which) != leadsOfWord.end())
                continue;
            at->second.score += leads[which].weight * kThesaurusConfirms * closeness;
            leadsOfWord.push_back(which);
        }
}

void addThesaurusWords(const std::vector<Lead>& leads, const ThesaurusLinks& links,
                       const std::set<std::string>& own, const std::optional<Agreement>& agreement,
                       RelatedWords& related) {
    constexpr double kBelowWordNet = 0.5;
    std::unordered_map<std::string, std::pair<double, std::string>> found;
    for (std::size_t which = 0; which < leads.size(); ++which) {
        const Lead& lead = leads[which];
        for (const auto& [word, closeness] : links[which]) {
            if (own.contains(word) || related.contains(word)) continue;
            auto& [total, reason] = found[word];
            if (reason.empty()) reason = "in the thesaurus with " + lead.label;
            total += lead.weight * closeness;
        }
    }
    if (found.empty()) return;
    double weakest = 1, most = 0;
    for (const auto& [word, relatedness] : related)
        weakest = std::min(weakest, relatedness.score);
    for (const auto& [word, value] : found)
        most = std::max(most, value.first);
    // The thesaurus gives no part of speech: its words are taken to be of
    // every part that takes the definition's form, and given that form too
    // ("wildest": fiercest, as the thesaurus has fierce beside wild).
    unsigned formParts = 0;
    if (agreement)
        for (const auto part : {lexicon::PartOfSpeech::Noun, lexicon::PartOfSpeech::Verb,
                                lexicon::PartOfSpeech::Adjective, lexicon::PartOfSpeech::Adverb})
            if (takesForm(agreement->form, part)) formParts |= partBit(part);
    RelatedWords added;
    for (auto& [word, value] : found)
        added[word] = {kBelowWordNet * weakest * value.first / most, std::move(value.second),
                       formParts};
    if (agreement) agreeWithForm(added, agreement->form, false, agreement->inflections, own);
    // A thesaurus word carries no part on to the phrases that end with it.
    for (auto& [word, relatedness] : added) {
        relatedness.parts = 0;
        related.try_emplace(word, std::move(relatedness));
    }
}

// Words an idiom asks for ("without hair": bald) rank a little above the strongest
// the words find, where they are strongest themselves.
void joinIdiomWords(RelatedWords lacking, RelatedWords& total) {
    constexpr double kAboveTheWords = 1.2;
    double strongest = 0;
    for (const auto& [word, related] : total)
        strongest = std::max(strongest, related.score);
    strongest = strongest == 0 ? 1 : strongest * kAboveTheWords;
    for (auto& [word, related] : lacking) {
        Relatedness& known = total[word];
        known.parts |= related.parts;
        if (known.score >= related.score * strongest) continue;
        known.score = related.score * strongest;
        known.reason = std::move(related.reason);
    }
}

}  // namespace

RelatedWords MeaningSearch::related(std::string_view text) const {
    const MeaningText parsed = parseMeaningText(text);
    SynsetCache cache(wordnet_, synsets_);
    // "not wet" asks for the opposite of wet, not for words close to it;
    // where WordNet has no opposite the words are searched as they are.
    if (const auto opposed = oppositeAskedFor(parsed))
        if (RelatedWords opposites = oppositesOf(*opposed, wordnet_, cache); !opposites.empty())
            return opposites;
    // "in a happy way" asks for the adverb of happy; where WordNet has
    // none, the words are searched as they are.
    if (const auto manner = mannerAskedFor(parsed))
        if (RelatedWords adverbs = adverbsOf(*manner, wordnet_, cache); !adverbs.empty())
            return adverbs;
    // "one who sings" asks for a singer; where WordNet derives no person
    // from the verb, the words are searched as they are.
    if (const auto verb = agentAskedFor(parsed))
        if (RelatedWords agents = agentsOf(*verb, wordnet_, cache); !agents.empty()) return agents;
    // "flower part" asks for the parts of a flower, which WordNet lists as
    // such; where it lists none, or has the text as an entry of its own
    // ("chess piece"), the words are searched as they are.
    if (const auto whole = wholeAskedFor(parsed); whole && !isEntry(parsed, wordnet_))
        if (RelatedWords parts = partsOf(*whole, parsed, wordnet_, cache); !parts.empty())
            return parts;
    // "bird's home" asks for where birds live, which the definitions of
    // homes name; where none does the words are searched as they are.
    if (const auto dweller = dwellerAskedFor(parsed); dweller && glosses_)
        if (RelatedWords homes = homesOf(*dweller, wordnet_, *glosses_, cache); !homes.empty())
            return homes;
    const std::vector<Lead> leads = leadsOf(parsed, wordnet_);
    const std::set<std::string> own = ownWords(leads);
    RelatedWords total;
    std::unordered_map<std::string, double> strongest;                // the best lead's score
    std::unordered_map<std::string, std::vector<std::size_t>> hitBy;  // the leads reaching it
    // The words of each lead's own definitions, which answer it and narrow
    // the head down.
    std::vector<DefinitionWords> definingOf;
    for (std::size_t which = 0; which < leads.size(); ++which)
        definingOf.push_back(withinAnEntry(leads, which)
                                 ? DefinitionWords{}
                                 : definitionWordsOf(leads[which], wordnet_, cache));
    const Definitions definitions =
        glosses_ ? lookUpDefinitions(leads, definingOf, *glosses_, cache) : Definitions{};
    std::vector<Reach> byLinks(leads.size());
    for (std::size_t which = 0; which < leads.size(); ++which)
        followLinks(leads[which], cache, byLinks[which]);
    if (glosses_) reachDeepKinds(leads, definitions, cache, byLinks);
    if (glosses_) reachByAncestry(leads, definitions, cache, byLinks);
    if (glosses_) reachKindsOfConfirmed(leads, definitions, cache, byLinks);
    if (glosses_) reachKindsOfDefined(leads, definitions, cache, byLinks);
    for (std::size_t which = 0; which < leads.size(); ++which) {
        const Lead& lead = leads[which];
        // Definitions join the links in place: a synset the head reaches by
        // its definition is shared with any narrowing word that reaches it.
        Reach& reach = byLinks[which];
        if (glosses_)
            searchDefinitions(leads, which, definitions, byLinks, *glosses_, synsets_, reach);
        // A word scores the best path that reaches any of its synsets, and
        // a part of the best of the other kind: linked to the text and
        // defined with its words are two pieces of evidence.
        struct Best {
            const Path* byLink = nullptr;
            const Path* byDefinition = nullptr;
            unsigned parts = 0;
            bool common = false;  // reached as a lower-case word, not only as a name
        };
        std::unordered_map<std::string, Best> words;
        // The words of the lead's own definitions, each by a path of its own.
        std::vector<Path> byDefinitionWord;
        const DefinitionWords& defining = definingOf[which];
        byDefinitionWord.reserve(defining.size());
        for (const auto& [word, strength] : defining) {
            const Path& path = byDefinitionWord.emplace_back(
                Path{strength, &kDefinitionWord, nullptr, {}, false, {}});
            Best& best = words[word];
            best.common = true;
            best.parts |= partBit(lexicon::PartOfSpeech::Noun);
            best.byLink = &path;
        }
        for (const auto& [id, path] : reach.best()) {
            const Synset* synset = cache.get(id);
            if (!synset) continue;
            for (const std::string& lemma : synset->words) {
                // A name ("Hoover", a person) shares its key with the word
                // ("hoover", to vacuum) but lends it neither its part of
                // speech nor its score: the word's own paths replace it.
                const bool name = std::any_of(lemma.begin(), lemma.end(),
                                              [](char c) { return c >= 'A' && c <= 'Z'; });
                Best& best = words[displayed(lemma)];
                if (name && best.common) continue;
                if (!name && !best.common) best = Best{nullptr, nullptr, 0, true};
                best.parts |= partBit(id.part);
                const Path*& kind = path.byDefinition ? best.byDefinition : best.byLink;
                if (!kind || kind->strength < path.strength) kind = &path;
            }
        }
        for (const auto& [word, both] : words) {
            if (own.contains(word)) continue;
            const double link = both.byLink ? both.byLink->strength : 0;
            const double definition = both.byDefinition ? both.byDefinition->strength : 0;
            const Path* best = link >= definition ? both.byLink : both.byDefinition;
            const double score = lead.weight * (std::max(link, definition) +
                                                kSecondEvidence * std::min(link, definition));
            Relatedness& related = total[word];
            double& top = strongest[word];
            related.score += score;
            related.parts |= both.parts;
            hitBy[word].push_back(which);
            if (score > top) {
                top = score;
                related.reason = reasonOf(*best, lead, cache);
            }
        }
    }
    const std::vector<Lead> asked =
        thesaurus_ ? thesaurusLeadsOf(parsed, leads, *thesaurus_) : std::vector<Lead>{};
    const ThesaurusLinks links =
        thesaurus_ ? thesaurusLinksOf(asked, *thesaurus_) : ThesaurusLinks{};
    if (thesaurus_) confirmByThesaurus(asked, links, hitBy, total);
    // A word that several parts of the text lead to is closer than the sum
    // of its parts: "ocean" is large, a body, and water.
    for (auto& [word, related] : total)
        related.score *= 1.0 + 0.3 * static_cast<double>(hitBy[word].size() - 1);
    const std::optional<Agreement> agreement = agreementOf(parsed, wordnet_);
    if (agreement)
        agreeWithForm(total, agreement->form, agreement->keepBases, agreement->inflections, own);
    else if (glosses_)
        addUsualPlurals(total, byLinks, *glosses_, wordnet_, cache);
    // "without hair" asks for what its definition says lacks hair, beside
    // what the words find (fearless is an antonym of fear's adjective).
    if (const auto thing = lackAskedFor(parsed); thing && glosses_)
        joinIdiomWords(lackingOf(*thing, wordnet_, *glosses_, cache), total);
    // "full of joy" asks for the adjectives of joy (joyful), the same way.
    if (const auto thing = fullnessAskedFor(parsed))
        joinIdiomWords(fullOf(*thing, wordnet_, cache), total);
    if (thesaurus_) addThesaurusWords(asked, links, own, agreement, total);
    return total;
}

}  // namespace lettrix::meaning
