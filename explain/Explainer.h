#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "explain/Criterion.h"

namespace lettrix::explain {

// What the criteria say of one word: whether it fits, then one line a
// criterion ("length 5: ok", "slot 1 (position lock): needs s first; crane
// has c"), in the order they were added.
struct Explanation {
    bool fits = true;
    std::vector<std::string> lines;

    // "WORD fits" or "WORD does not fit", then the lines, each ended by '\n'.
    std::string text(std::string_view word) const;
};

// A word that fails exactly one part of the criteria, and that part.
struct NearMiss {
    std::string criterion;  // the criterion's name
    std::string failure;    // why the word fails it

    // "criterion: failure", or the failure alone for a criterion without a name.
    std::string text() const { return criterion.empty() ? failure : criterion + ": " + failure; }
};

// The criteria of one search, all of which a word must meet, asked of one
// word at a time. Built once; asking allocates only the text it returns.
class Explainer {
  public:
    using LettersOf = std::function<std::string(std::string_view spelling)>;

    void add(Criterion criterion);
    // How a spelling becomes the letters the grid, patterns and tiles
    // match (a phrase of WordNet's runs its words together); by default a
    // word's letters are its spelling.
    void setLetters(LettersOf lettersOf) { lettersOf_ = std::move(lettersOf); }

    // The tests a near miss may fail one of: the parts of every criterion
    // but the filters and the source. With one, every word that fails it
    // would be a near miss.
    std::size_t nearMissParts() const noexcept;
    bool hasFilter() const noexcept;

    bool empty() const noexcept { return criteria_.empty(); }
    Explanation explain(std::string_view word) const;
    // Nothing when the word fits or fails more than one part.
    std::optional<NearMiss> nearMiss(std::string_view word) const;

  private:
    std::string line(const Criterion& criterion, std::string_view word, bool& met) const;
    std::string lettersOf(std::string_view spelling) const;

    std::vector<Criterion> criteria_;
    LettersOf lettersOf_;
};

}  // namespace lettrix::explain
