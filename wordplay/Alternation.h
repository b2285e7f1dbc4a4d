#pragma once

#include <string>
#include <string_view>

#include "query/NamedFilter.h"

namespace lettrix::wordplay {

// A text's odd letters (the 1st, 3rd, ...) or its even ones, run together
// across its words, as "oddly" and "regularly" clues read them.
std::string alternateLetters(std::string_view text, bool odd);

// --alternate TEXT: words that lie in TEXT's odd letters or in its even ones.
class AlternateFilter : public query::NamedFilter {
  public:
    explicit AlternateFilter(std::string_view text);

    std::string name() const override;
    bool matches(std::string_view word) const override;
    std::string explain(std::string_view word) const override;

  private:
    std::string text_;
    std::string odd_;
    std::string even_;
};

}  // namespace lettrix::wordplay
