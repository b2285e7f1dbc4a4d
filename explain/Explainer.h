#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Criterion.h"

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
};

// The criteria of one search, all of which a word must meet, asked of one
// word at a time. Built once; asking allocates only the text it returns.
class Explainer {
  public:
    void add(Criterion criterion);

    bool empty() const noexcept { return criteria_.empty(); }
    Explanation explain(std::string_view word) const;
    // Nothing when the word fits or fails more than one part.
    std::optional<NearMiss> nearMiss(std::string_view word) const;

  private:
    std::string line(const Criterion& criterion, std::string_view word, bool& met) const;

    std::vector<Criterion> criteria_;
};

}  // namespace lettrix::explain
