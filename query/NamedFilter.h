#pragma once

#include <string>
#include <string_view>

namespace lettrix::query {

// A criterion of a query that another library supplies (the search by
// meaning, the wordplay helpers): the query holds it by this face alone, so
// that the search, the explanation of one word and the near misses all ask
// the same test and get the same words.
class NamedFilter {
  public:
    virtual ~NamedFilter() = default;

    // How the criterion is named in an explanation, as the user gave it:
    // `--means angry`, `--hidden "sleep each"`.
    virtual std::string name() const = 0;

    // Whether a word (a list word's spelling, or a phrase's text) passes.
    virtual bool matches(std::string_view word) const = 0;

    // One line on what the criterion makes of the word, for the word that
    // fails ("tabby is not related") and for the word that passes ("a kind
    // of big cat"), without the name.
    virtual std::string explain(std::string_view word) const = 0;

    // How a word that passes relates to the criterion, for --relation;
    // empty when there is nothing more to say than that it passes.
    virtual std::string relation(std::string_view word) const { return explain(word); }

    // Where a word that passes stands in this criterion's own order, lower
    // first (closest in meaning, longest span); 0 for a criterion with no
    // order of its own.
    virtual double rank(std::string_view) const { return 0.0; }
};

}  // namespace lettrix::query
