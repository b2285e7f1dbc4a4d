#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "FindCommand.h"
#include "SourceCriteria.h"
#include "text/Utf8.h"

namespace lettrix::cli {

// The words --why and --near ask of a query in a language of its own:
// every word of the list (or of the --within set) as spelled, however many
// there are, and how the list is encoded. Two spellings of the same letters
// (côte, côté) are two words: a word is in the list by its spelling.
struct SpelledWords {
    std::vector<std::string> spellings;
    text::Encoding encoding = text::Encoding::Utf8;

    // The source --why asks of the letters of `spelling`: whether the list
    // holds that spelling.
    explain::WordSource sourceFor(const FindArguments& arguments,
                                  const std::string& spelling) const;
};

// Nothing, after one line on `streams.err`, when the words cannot be read.
std::optional<SpelledWords> readSpelledWords(const FindArguments& arguments, FindStreams streams);

// --why and --near in a language of its own: the criteria are asked of the
// words' letters, and the words are named as spelled.
int runSpelledWhy(const FindArguments& arguments, const std::filesystem::path& programDirectory,
                  FindStreams streams);
int runSpelledNear(const FindArguments& arguments, const std::filesystem::path& programDirectory,
                   FindStreams streams);

}  // namespace lettrix::cli
