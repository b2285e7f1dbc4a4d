#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "CommonnessLevels.h"
#include "WordNet.h"

namespace lettrix::cli {

// The commonness levels and the WordNet database, each read at its first
// use, so that a query that needs neither reads neither. A source that
// cannot be read is said once on `err`, in one line, and the query goes on
// without it: every word level 100, every definition empty.
class WordAnnotations {
  public:
    WordAnnotations(std::filesystem::path commonnessFile, std::filesystem::path wordNetDirectory,
                    std::ostream& err)
        : commonnessFile_(std::move(commonnessFile)),
          wordNetDirectory_(std::move(wordNetDirectory)),
          err_(err) {}

    int levelOf(std::string_view word) { return levels().levelOf(word); }

    // "(n.) gloss; (v.) gloss", or "" when WordNet has nothing for the word.
    std::string definitionOf(std::string_view word);

  private:
    const lexicon::CommonnessLevels& levels();

    std::filesystem::path commonnessFile_;
    std::filesystem::path wordNetDirectory_;
    std::ostream& err_;
    std::optional<lexicon::CommonnessLevels> levels_;
    bool wordNetTried_ = false;
    std::unique_ptr<lexicon::WordNet> wordNet_;
};

}  // namespace lettrix::cli
