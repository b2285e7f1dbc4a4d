#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/Pronunciations.h"
#include "query/NamedFilter.h"
#include "wordlist/WordList.h"
#include "wordplay/WordplayRequest.h"

namespace lettrix::wordplay {

using Filters = std::vector<std::shared_ptr<const query::NamedFilter>>;

// The helpers a request asks for, each a named filter for the query to
// hold, or one line saying why one cannot be made.
struct WordplayFilters {
    Filters filters;
    std::string error;

    bool ok() const noexcept { return error.empty(); }
};

// Makes the helpers of `request`. Charades and containers are built of the
// words of `list` (it must be given when the request reads the list);
// --sounds-like reads only its word's entries of `pronunciationFile`.
WordplayFilters openWordplayFilters(
    const WordplayRequest& request, const WordList* list,
    const std::filesystem::path& pronunciationFile = lexicon::defaultPronunciationFile());

// What is said when the pronouncing dictionary cannot be read.
std::string missingPronunciations(const std::string& error);

// The relations of the filters to a word, those that say something, joined
// by "; ": "synonym of angry; hidden in sleep each".
std::string joinedRelation(const Filters& filters, std::string_view word);

// Orders words by the sum of the filters' own ranks, lower first; stable.
void reorderByRank(std::vector<std::string_view>& words, const Filters& filters);

}  // namespace lettrix::wordplay
