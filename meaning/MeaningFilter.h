#pragma once

#include <string>
#include <string_view>

#include "MeaningSearch.h"
#include "NamedFilter.h"

namespace lettrix::meaning {

// --means as a criterion of a query: a word passes when it is related to the
// text, its explanation and relation are the reason the search gives ("plural
// of lion, a kind of big cat"), and closer words rank first. The words are
// searched once, by whoever makes the filter; the filter only answers.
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
    const Relatedness* find(std::string_view word) const;

    std::string text_;
    RelatedWords related_;
};

}  // namespace lettrix::meaning
