#include "meaning/FarKinds.h"

#include <set>
#include <unordered_set>

namespace lettrix::meaning::paths {
namespace {

// From above: the narrowing word's definitions are checked against the
// kinds of the head's first senses three and four levels down, and a kind
// whose definition uses it ("large Old World boas") is reached from the
// head. It is weaker than a kind the head names directly, but with the
// narrowing word's confirmation it outranks the direct kinds that have none
// ("striped animal": the zebra, far below animal, above the larva).
constexpr std::size_t kDeepSenses = 2;
constexpr std::size_t kDeepLevels = 4;
// The records read to find them, at most: a broad head ("body", "thing")
// has thousands of far kinds, and reading them all would cost more than the
// rest of the search.
constexpr std::size_t kMostDeepReads = 400;
constexpr double kDeepKind = 0.5;
constexpr LinkWeight kDeepLink = {Link::Narrower, kDeepKind, "a kind of", false};

using DeepKinds = std::unordered_map<SynsetId, std::size_t, SynsetHash>;  // to its lead

void addDeepKinds(const Lead& lead, std::size_t which, SynsetCache& cache, DeepKinds& kinds) {
    std::vector<SynsetId> level;
    for (std::size_t i = 0; i < lead.senses.size() && i < kDeepSenses; ++i)
        if (lead.senses[i].part == lexicon::PartOfSpeech::Noun) level.push_back(lead.senses[i]);
    std::size_t reads = 0;
    for (std::size_t depth = 1; depth <= kDeepLevels && !level.empty(); ++depth) {
        std::vector<SynsetId> next;
        for (const SynsetId& id : level) {
            if (++reads > kMostDeepReads) return;
            const Synset* synset = cache.get(id);
            if (!synset) continue;
            for (const auto& [link, target] : synset->links) {
                if (link != Link::Narrower) continue;
                next.push_back(target);
                if (depth > 2) kinds.try_emplace(target, which);
            }
        }
        level = std::move(next);
    }
}

// From below, for a narrowing word few definitions use: each of
// them is followed up its broader terms, as far as kAncestry levels, and one
// that is a kind of a first sense of the head, however far down, is reached
// from the head ("vehicle for firefighters": a fire engine carries firemen,
// and is a truck, a motor vehicle... a vehicle).
constexpr std::size_t kAncestry = 10;
constexpr std::size_t kHeadSenses = 2;
constexpr std::size_t kRareOwnPostings = 2 * kCommonGlossWord;

// From a confirmed kind: its kinds one and two levels down, as many as
// kMostDeepReads records give. What the narrowing word's confirmation is
// worth to them, before the word's own weight: a confirmed definition's,
// a step weaker.
constexpr std::size_t kInheritedLevels = 2;
constexpr double kInheritedConfirmation = 0.3 * 0.7;

std::vector<SynsetId> kindsBelow(SynsetId id, SynsetCache& cache, std::size_t& reads) {
    std::vector<SynsetId> kinds;
    std::vector<SynsetId> level = {id};
    for (std::size_t depth = 0; depth < kInheritedLevels && !level.empty(); ++depth) {
        std::vector<SynsetId> next;
        for (const SynsetId& at : level) {
            if (++reads > kMostDeepReads) return kinds;
            if (const Synset* synset = cache.get(at))
                for (const auto& [link, target] : synset->links)
                    if (link == Link::Narrower) next.push_back(target);
        }
        kinds.insert(kinds.end(), next.begin(), next.end());
        level = std::move(next);
    }
    return kinds;
}

// Whether a main lead reaches a synset as a kind of it, one or two levels
// down or far.
bool reachedAsKind(SynsetId id, const std::vector<Lead>& leads, const std::vector<Reach>& reaches) {
    for (std::size_t i = 0; i < leads.size(); ++i) {
        if (leads[i].weight < 1.0) continue;
        const auto at = reaches[i].best().find(id);
        if (at == reaches[i].best().end()) continue;
        const Path& path = at->second;
        if (path.first && path.first->link == Link::Narrower &&
            (!path.second || path.second->link == Link::Narrower))
            return true;
    }
    return false;
}

// A far kind may be confirmed by what it does rather than by its
// definition: "digging tool" is a spade, a hand shovel, whose verb (to
// spade) is a kind of digging the narrowing word reaches. Such a kind is
// reached from the head, and from the narrowing word through its verb.
constexpr LinkWeight kByActionLink = {Link::Derived, 0.6, "related to", false};

void reachByAction(const DeepKinds& kinds, SynsetCache& cache, Reach& narrowing,
                   std::vector<Reach>& reaches) {
    std::vector<std::pair<SynsetId, Path>> found;
    for (const auto& [id, path] : narrowing.best()) {
        if (id.part != lexicon::PartOfSpeech::Verb || !path.first) continue;
        const Synset* verb = cache.get(id);
        if (!verb) continue;
        for (const auto& [link, target] : verb->links)
            if (link == Link::Derived)
                if (const auto at = kinds.find(target); at != kinds.end()) {
                    reaches[at->second].offer(target,
                                              Path{kDeepKind, &kDeepLink, nullptr, {}, false, {}});
                    found.emplace_back(target, Path{path.strength * kByActionLink.weight,
                                                    &kByActionLink,
                                                    nullptr,
                                                    {},
                                                    false,
                                                    {}});
                }
    }
    for (const auto& [id, path] : found)
        narrowing.offer(id, path);
}

// The kinds of the head that a narrowing word's adjectives and verbs are
// said of ("evergreen" is similar to coniferous, which is said of a conifer,
// a kind of tree): each is confirmed as a definition using the word would
// confirm it, and reached from the word through that adjective or verb.
std::vector<std::pair<SynsetId, Path>> confirmedByDerivation(const std::vector<Lead>& leads,
                                                             SynsetCache& cache,
                                                             const std::vector<Reach>& reaches,
                                                             std::size_t which) {
    std::vector<std::pair<SynsetId, Path>> confirmed;
    for (const auto& [id, path] : reaches[which].best()) {
        if (id.part == lexicon::PartOfSpeech::Noun || path.byDefinition) continue;
        const Synset* synset = cache.get(id);
        if (!synset) continue;
        for (const auto& [link, target] : synset->links)
            if (link == Link::Derived && target.part == lexicon::PartOfSpeech::Noun &&
                reachedAsKind(target, leads, reaches))
                confirmed.emplace_back(target, Path{path.strength * kByActionLink.weight,
                                                    &kByActionLink,
                                                    nullptr,
                                                    {},
                                                    false,
                                                    {}});
    }
    return confirmed;
}

}  // namespace

void reachDeepKinds(const std::vector<Lead>& leads, const Definitions& definitions,
                    SynsetCache& cache, std::vector<Reach>& reaches) {
    const bool narrowed =
        std::any_of(leads.begin(), leads.end(), [](const Lead& lead) { return lead.weight < 1.0; });
    if (!narrowed) return;
    DeepKinds kinds;
    for (std::size_t which = 0; which < leads.size(); ++which)
        if (leads[which].weight == 1.0) addDeepKinds(leads[which], which, cache, kinds);
    for (std::size_t which = 0; which < leads.size(); ++which) {
        if (leads[which].weight >= 1.0) continue;
        for (const TermPostings& group : definitions.ofLead[which])
            for (const GlossPosting& posting : group.postings)
                if (const auto at = kinds.find(posting.synset); at != kinds.end())
                    reaches[at->second].offer(posting.synset,
                                              Path{kDeepKind, &kDeepLink, nullptr, {}, false, {}});
        reachByAction(kinds, cache, reaches[which], reaches);
    }
}

void reachByAncestry(const std::vector<Lead>& leads, const Definitions& definitions,
                     SynsetCache& cache, std::vector<Reach>& reaches) {
    for (std::size_t head = 0; head < leads.size(); ++head) {
        if (leads[head].weight != 1.0) continue;
        std::set<SynsetId> senses;
        for (std::size_t i = 0; i < leads[head].senses.size() && i < kHeadSenses; ++i)
            senses.insert(leads[head].senses[i]);
        for (std::size_t which = 0; which < leads.size(); ++which) {
            if (leads[which].weight >= 1.0) continue;
            // The word's own definitions are followed when it is rare, and
            // its synonyms' too when they are all rare together: a rare
            // word's looser synonyms ("patterned" for striped) must not
            // hide its own few definitions. Its own are filed under each
            // of its base forms, some of them common words it is no form
            // of ("strip" for striped), so they may run to twice as many.
            const auto& groups = definitions.ofLead[which];
            if (groups.empty() || groups.front().rarestForm > kCommonGlossWord ||
                groups.front().postings.size() > kRareOwnPostings)
                continue;
            // The words of its definition are too loose a lead for this.
            std::size_t postings = 0;
            std::size_t leading = 0;
            for (const TermPostings& group : groups)
                if (!group.definitionWord) {
                    postings += group.postings.size();
                    ++leading;
                }
            const std::size_t followed = postings > kCommonGlossWord ? 1 : leading;
            for (std::size_t g = 0; g < followed; ++g)
                for (const GlossPosting& posting : groups[g].postings)
                    if (!reaches[head].best().contains(posting.synset) &&
                        descendsFrom(posting.synset, senses, cache, kAncestry))
                        reaches[head].offer(posting.synset,
                                            Path{kDeepKind, &kDeepLink, nullptr, {}, false, {}});
        }
    }
}

void reachKindsOfConfirmed(const std::vector<Lead>& leads, const Definitions& definitions,
                           SynsetCache& cache, std::vector<Reach>& reaches) {
    std::size_t reads = 0;
    for (std::size_t which = 0; which < leads.size(); ++which) {
        if (leads[which].weight >= 1.0) continue;
        std::vector<std::pair<SynsetId, double>> inherited;
        for (const auto& [noun, path] : confirmedByDerivation(leads, cache, reaches, which)) {
            reaches[which].offer(noun, path);
            for (const SynsetId& kind : kindsBelow(noun, cache, reads))
                inherited.emplace_back(kind, 1.0);
        }
        const auto& groups = definitions.ofLead[which];
        if (!groups.empty() && groups.front().rarestForm <= kCommonGlossWord)
            for (const TermPostings& group : groups)
                for (const GlossPosting& posting : group.postings) {
                    if (!reachedAsKind(posting.synset, leads, reaches)) continue;
                    for (const SynsetId& kind : kindsBelow(posting.synset, cache, reads))
                        inherited.emplace_back(kind, group.weight);
                }
        for (const auto& [kind, weight] : inherited) {
            reaches[which].offer(
                kind, Path{kInheritedConfirmation * weight, nullptr, nullptr, {}, true, {}});
            for (std::size_t head = 0; head < leads.size(); ++head)
                if (leads[head].weight == 1.0 && !reaches[head].best().contains(kind))
                    reaches[head].offer(kind, Path{kDeepKind, &kDeepLink, nullptr, {}, false, {}});
        }
    }
}

namespace {

constexpr double kKindOfDefined = 0.45;
constexpr LinkWeight kDefinedWith = {Link::Narrower, kKindOfDefined, "its definition uses", false};
constexpr LinkWeight kKindOfIt = {Link::Narrower, 1.0, "a kind of", false};

}  // namespace

void reachKindsOfDefined(const std::vector<Lead>& leads, const Definitions& definitions,
                         SynsetCache& cache, std::vector<Reach>& reaches) {
    std::vector<std::size_t> rare;  // the narrowing words few definitions use
    for (std::size_t which = 0; which < leads.size(); ++which) {
        const auto& groups = definitions.ofLead[which];
        if (leads[which].weight < 1.0 && !groups.empty() &&
            groups.front().rarestForm <= kCommonGlossWord &&
            groups.front().postings.size() <= kRareOwnPostings)
            rare.push_back(which);
    }
    if (rare.empty()) return;
    for (std::size_t head = 0; head < leads.size(); ++head) {
        if (leads[head].weight != 1.0 || definitions.ofLead[head].empty()) continue;
        // The definitions that name what they are with the head's word.
        std::unordered_set<SynsetId, SynsetHash> named;
        for (const GlossPosting& posting : definitions.ofLead[head].front().postings)
            if (posting.leading) named.insert(posting.synset);
        if (named.empty()) continue;
        for (const std::size_t which : rare) {
            for (const GlossPosting& posting : definitions.ofLead[which].front().postings) {
                if (reaches[head].best().contains(posting.synset)) continue;
                const Synset* synset = cache.get(posting.synset);
                if (!synset) continue;
                for (const auto& [link, target] : synset->links)
                    if (link == Link::Broader && named.contains(target)) {
                        reaches[head].offer(
                            posting.synset,
                            Path{kKindOfDefined, &kDefinedWith, &kKindOfIt, target, false, {}});
                        break;
                    }
            }
        }
    }
}

}  // namespace lettrix::meaning::paths
