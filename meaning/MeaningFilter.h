#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/Lexicon.h"
#include "meaning/MeaningLexicon.h"
#include "meaning/MeaningSearch.h"
#include "query/NamedFilter.h"
#include "text/Language.h"

namespace lettrix::meaning {

// --means TEXT as a criterion of the query: a word passes when WordNet (or
// the thesaurus after it) relates it to the text, and says how ("synonym of
// angry", "plural of lion, a kind of big cat") or that it is not related.
// Its own order is the closest in meaning first. The words are searched
// once, by whoever makes the filter; the filter only answers.
class MeaningFilter final : public query::NamedFilter {
  public:
    MeaningFilter(std::string text, RelatedWords related)
        : text_(std::move(text)), related_(std::move(related)) {}

    std::string name() const override;
    bool matches(std::string_view word) const override;
    std::string explain(std::string_view word) const override;
    std::string relation(std::string_view word) const override;
    // Lower first: the closest word has the lowest rank.
    double rank(std::string_view word) const override;

    const RelatedWords& related() const noexcept { return related_; }

  private:
    std::optional<Relatedness> find(std::string_view word) const;

    std::string text_;
    RelatedWords related_;
};

// The meaning filter of `text`, from the lexicon's WordNet and the meaning
// files beside the program; null when WordNet cannot be opened. `warn` is
// told, one line each, of a meaning file found damaged (naming it) and when
// the definitions cannot be searched.
std::shared_ptr<const MeaningFilter> openMeaningFilter(
    lexicon::Lexicon& lexicon, const std::filesystem::path& programDirectory, std::string text,
    const DamageWarning& warn);
// The same from meaning files already open, which other answers (the
// proper names) read too: each file is loaded and told of once.
std::shared_ptr<const MeaningFilter> openMeaningFilter(MeaningLexicon& meanings, std::string text,
                                                       const DamageWarning& warn);

// The meaning filter of `text` in a language other than English, from its
// installed thesaurus (ThesaurusSearch.h); null, with `error` set to one
// line naming the package to install, without it.
std::shared_ptr<const MeaningFilter> openThesaurusFilter(const text::Language& language,
                                                         std::string text, std::string& error);

// Orders words closest in meaning first, ties by level (lower first), then
// as given; words the filter does not relate are left out. The command line
// and the window reorder through this one rule.
void reorderByMeaning(std::vector<std::string_view>& words, const MeaningFilter& filter,
                      const std::function<int(std::string_view)>& levelOf);

}  // namespace lettrix::meaning
