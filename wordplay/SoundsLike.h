#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lexicon/Pronunciations.h"
#include "query/NamedFilter.h"

namespace lettrix::wordplay {

// --sounds-like WORD: the words with a pronunciation in common with WORD.
class SoundsLikeFilter : public query::NamedFilter {
  public:
    SoundsLikeFilter(std::string_view word, const lexicon::Pronunciations& pronunciations);

    std::string name() const override;
    bool matches(std::string_view word) const override;
    std::string explain(std::string_view word) const override;

  private:
    std::string word_;
    std::vector<std::string> alike_;
};

}  // namespace lettrix::wordplay
