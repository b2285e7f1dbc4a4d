#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "query/CompiledQuery.h"
#include "query/PhraseAnagrams.h"

namespace lettrix::query {

// The phrase anagrams a query asks for: the letters of its --anagram, its
// number of words or its enumeration, and where to stop (never, when the
// source sets no limit).
PhraseRequest phraseRequestOf(const CompiledQuery& query);

// The phrases of `words` a query finds: those of its request that meet
// every other criterion of the query, each phrase at its rarest word's
// level (`levelOf` gives a phrase's). The words are those of the list that
// pass the commonness limit, so that a rare word never takes part.
// `checkpoint`, when given, is the request's (PhraseRequest::checkpoint).
PhraseOutcome findQueryPhrases(const CompiledQuery& query, std::vector<std::string_view> words,
                               const std::function<int(std::string_view)>& levelOf,
                               const std::function<void(std::string_view)>& found,
                               std::function<bool(double)> checkpoint = {});

}  // namespace lettrix::query
