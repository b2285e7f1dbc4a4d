/*
 * Builds the wordplay filters a run asks for and puts words to them. prepare adds them in a fixed
 * order and loads the word list or the pronunciations only for options that need them. The other
 * methods walk the same filters_, so that order is also the order of the texts in relation and
 * explainIn. filters_ is declared after list_, pieces_ and sounds_, so the filters are destroyed
 * before the data they were made from.
 */
#include "WordplayCriteria.h"

#include <algorithm>

#include "Alternation.h"
#include "ClueText.h"
#include "Deletion.h"
#include "FindCommand.h"
#include "HiddenWords.h"
#include "NamedCriterion.h"
#include "SoundsLike.h"

namespace lettrix::cli {

std::string missingPronunciationsLine(const std::string& error) {
    return "lettrix-find: " + error +
           "; homophones need the CMU pronouncing dictionary (install pocketsphinx-en-us)";
}

std::optional<WordplayCriteria> WordplayCriteria::prepare(
    const FindArguments& arguments, const std::filesystem::path& programDirectory,
    FindStreams streams) {
    const WordplayRequest& request = arguments.wordplay;
    WordplayCriteria criteria;
    if (request.hidden) {
        criteria.filters_.push_back(std::make_unique<wordplay::HiddenFilter>(*request.hidden));
        // Set here alone: without --hidden, orderByRank leaves the words in the order given.
        criteria.ranked_ = true;
    }
    if (request.alternate)
        criteria.filters_.push_back(
            std::make_unique<wordplay::AlternateFilter>(*request.alternate));
    if (request.deletion)
        criteria.filters_.push_back(std::make_unique<wordplay::DeletionFilter>(*request.deletion));
    // Both helpers share one list and one WordPieces, so giving both options reads the list once.
    if (request.charade || request.container) {
        std::optional<WordList> list = readWordListFor(arguments, programDirectory, streams, false);
        if (!list) return std::nullopt;
        // Held on the heap, like the pieces and the sounds: moving the criteria out of prepare
        // moves the pointers and leaves the objects at the same address for whatever refers to
        // them.
        criteria.list_ = std::make_unique<WordList>(std::move(*list));
        std::vector<std::string_view> words;
        // The list counts from 1, so count() itself is the last valid index.
        for (int i = 1; i <= criteria.list_->count(); ++i)
            words.push_back((*criteria.list_)[i]);
        criteria.pieces_ = std::make_unique<wordplay::WordPieces>(words);
        if (request.charade)
            criteria.filters_.push_back(
                std::make_unique<wordplay::CharadeFilter>(*criteria.pieces_));
        if (request.container)
            criteria.filters_.push_back(
                std::make_unique<wordplay::ContainerFilter>(*criteria.pieces_));
    }
    if (request.soundsLike) {
        const std::vector<std::string> wanted{wordplay::lettersOf(*request.soundsLike)};
        lexicon::PronunciationsRead read =
            lexicon::Pronunciations::read(lexicon::defaultPronunciationFile(), &wanted);
        if (!read.ok()) {
            streams.err << missingPronunciationsLine(read.error) << '\n';
            return std::nullopt;
        }
        criteria.sounds_ =
            std::make_unique<lexicon::Pronunciations>(std::move(*read.pronunciations));
        criteria.filters_.push_back(
            std::make_unique<wordplay::SoundsLikeFilter>(*request.soundsLike, *criteria.sounds_));
    }
    return criteria;
}

bool WordplayCriteria::accepts(std::string_view word) const {
    // With no filters this is true, so a run without wordplay options keeps every word.
    return std::all_of(filters_.begin(), filters_.end(),
                       [word](const auto& filter) { return filter->matches(word); });
}

std::string WordplayCriteria::relation(std::string_view word) const {
    std::string joined;
    for (const auto& filter : filters_) {
        const std::string said = filter->relation(word);
        // Skipped before the separator is added, so a filter with nothing to say leaves no stray
        // "; ".
        if (said.empty()) continue;
        if (!joined.empty()) joined += "; ";
        joined += said;
    }
    return joined;
}

void WordplayCriteria::orderByRank(std::vector<std::string_view>& words) const {
    if (!ranked_) return;
    std::vector<std::pair<double, std::string_view>> ranked;
    ranked.reserve(words.size());
    // Ranks are worked out once a word, before the sort, instead of in each comparison. Words a,
    // b, c with ranks 2, 0, 2 come out as b, a, c, since the stable sort keeps a before c.
    for (const std::string_view word : words) {
        double rank = 0.0;
        for (const auto& filter : filters_)
            rank += filter->rank(word);
        ranked.emplace_back(rank, word);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = ranked[i].second;
}

void WordplayCriteria::explainIn(explain::Explainer& explainer) const {
    for (const auto& filter : filters_)
        explainer.add(wordplay::namedCriterion(*filter));
}

}  // namespace lettrix::cli
