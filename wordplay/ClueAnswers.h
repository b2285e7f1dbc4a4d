#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/Lexicon.h"
#include "wordplay/ClueSolver.h"

namespace lettrix::wordplay {

// Where a clue's reader finds what it reads beside the answers: the
// lexicon (its WordNet gives the synonyms, its levels the commonness), the
// folder of the meaning files, the pronouncing dictionary (read only for
// a clue that asks for a homophone, and only for the words its pieces
// are), and where a missing source is said, in one line each.
struct ClueLookups {
    lexicon::Lexicon& lexicon;
    std::filesystem::path meaningDirectory;
    std::filesystem::path pronunciationFile = lexicon::defaultPronunciationFile();
    std::function<void(const std::string&)> warn;
};

// The answers a whole clue's readings give among `fitting`, the words that
// fit every other criterion of the query (of those, the single words of
// letters alone), best first.
std::vector<ClueAnswer> answerClue(std::string_view clue, const std::vector<std::string>& fitting,
                                   const ClueLookups& lookups);

}  // namespace lettrix::wordplay
