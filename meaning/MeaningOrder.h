#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "meaning/MeaningSearch.h"

namespace lettrix::meaning {

// The positions of the words related to a meaning, closest first; words of
// equal closeness by commonness level (lower, more common, first), then in
// their given order. Words are matched to `related` case-folded; a word with
// no relation is left out.
std::vector<std::size_t> orderByMeaning(const std::vector<std::string_view>& words,
                                        const RelatedWords& related,
                                        const std::function<int(std::string_view)>& levelOf);

// The lower-case form under which RelatedWords files a word.
std::string relatedKey(std::string_view word);

}  // namespace lettrix::meaning
