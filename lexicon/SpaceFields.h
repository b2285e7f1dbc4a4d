#pragma once

#include <string_view>

namespace lettrix::lexicon {

// Splits a line of WordNet's files into its space-separated fields, one at a
// time; an empty field means the line is used up.
class SpaceFields {
  public:
    explicit SpaceFields(std::string_view line) : rest_(line) {}

    std::string_view next() noexcept {
        while (!rest_.empty() && rest_.front() == ' ')
            rest_.remove_prefix(1);
        const std::string_view field = rest_.substr(0, rest_.find(' '));
        rest_.remove_prefix(field.size());
        return field;
    }

  private:
    std::string_view rest_;
};

}  // namespace lettrix::lexicon
