/*
 * Turns a wordplay request into the filters a query holds, then combines what those filters say
 * and how they rank words. Filters are added in a fixed order, which is also the order in which
 * joinedRelation lists their relations. The list-based ones carry their own piece set, and a
 * failed pronunciation read replaces the whole result with an error.
 */
#include "wordplay/WordplayFilters.h"

#include <algorithm>
#include <utility>

#include "wordplay/Alternation.h"
#include "wordplay/ClueText.h"
#include "wordplay/Deletion.h"
#include "wordplay/HiddenWords.h"
#include "wordplay/SoundsLike.h"
#include "wordplay/WordPieces.h"

namespace lettrix::wordplay {
namespace {

// A filter that keeps the pieces it is built of: the query holds the
// filter alone, and the pieces live as long as it does.
template <typename Filter>
struct WithPieces {
    // The filter keeps a reference to the pieces member, so pieces must stay declared before
    // filter, and a copied or moved object would still refer to the old one's pieces.
    explicit WithPieces(WordPieces made) : pieces(std::move(made)), filter(pieces) {}
    WordPieces pieces;
    Filter filter;
};

template <typename Filter>
std::shared_ptr<const query::NamedFilter> piecesFilter(const WordList& list) {
    std::vector<std::string_view> words;
    words.reserve(static_cast<std::size_t>(list.count()));
    // List positions run from 1 to count() inclusive.
    for (int i = 1; i <= list.count(); ++i)
        words.push_back(list[i]);
    const auto owner = std::make_shared<const WithPieces<Filter>>(WordPieces(words));
    // The returned pointer addresses the filter but shares ownership of the whole owner, so the
    // pieces are freed only with the last filter pointer.
    return {owner, &owner->filter};
}

}  // namespace

// The result is never empty, even for an empty error, so ok() is false whenever it is stored.
std::string missingPronunciations(const std::string& error) {
    return error + "; homophones need the CMU pronouncing dictionary (install pocketsphinx-en-us)";
}

WordplayFilters openWordplayFilters(const WordplayRequest& request, const WordList* list,
                                    const std::filesystem::path& pronunciationFile) {
    WordplayFilters made;
    if (request.hidden) made.filters.push_back(std::make_shared<HiddenFilter>(*request.hidden));
    if (request.alternate)
        made.filters.push_back(std::make_shared<AlternateFilter>(*request.alternate));
    if (request.deletion)
        made.filters.push_back(std::make_shared<DeletionFilter>(*request.deletion));
    if (request.readsList() && list) {
        if (request.charade) made.filters.push_back(piecesFilter<CharadeFilter>(*list));
        if (request.container) made.filters.push_back(piecesFilter<ContainerFilter>(*list));
    }
    if (request.soundsLike) {
        const std::vector<std::string> wanted{lettersOf(*request.soundsLike)};
        const lexicon::PronunciationsRead read =
            lexicon::Pronunciations::read(pronunciationFile, &wanted);
        // Filters already made are dropped here, so a caller gets either the full set or an error.
        if (!read.ok()) return {{}, missingPronunciations(read.error)};
        made.filters.push_back(
            std::make_shared<SoundsLikeFilter>(*request.soundsLike, *read.pronunciations));
    }
    return made;
}

std::string joinedRelation(const Filters& filters, std::string_view word) {
    std::string joined;
    for (const auto& filter : filters) {
        const std::string said = filter->relation(word);
        if (said.empty()) continue;
        // The separator depends on text already written, so silent filters leave no stray "; ".
        if (!joined.empty()) joined += "; ";
        joined += said;
    }
    return joined;
}

void reorderByRank(std::vector<std::string_view>& words, const Filters& filters) {
    std::vector<std::pair<double, std::string_view>> ranked;
    ranked.reserve(words.size());
    for (const std::string_view word : words) {
        double rank = 0.0;
        for (const auto& filter : filters)
            rank += filter->rank(word);
        ranked.emplace_back(rank, word);
    }
    // Comparing only the rank keeps ties in their incoming order: ranks 1, 0, 1 for a, b, c give
    // b, a, c. Comparing whole pairs would sort ties alphabetically.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = ranked[i].second;
}

}  // namespace lettrix::wordplay
