#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "CommonnessLevels.h"
#include "GlossIndex.h"
#include "WordNet.h"

namespace lettrix::ui {

// The commonness levels and the WordNet database, each read on first use
// and kept for the rest of the session. Start-up never pays for them, and
// one that cannot be read is tried once, not on every use.
class LexiconSource {
  public:
    LexiconSource(std::filesystem::path commonnessFile, std::filesystem::path wordnetDirectory);
    ~LexiconSource();

    const lexicon::CommonnessLoad& commonness();
    // Null when the database cannot be opened.
    const lexicon::WordNet* wordnet();
    // The index of WordNet's definitions for a search by meaning, installed
    // beside the commonness file; null when it is missing or was made from
    // another WordNet (the search then follows WordNet's links only).
    const meaning::GlossIndex* glosses();

    bool commonnessRead() const { return commonness_.has_value(); }
    bool wordnetTried() const { return wordnetTried_; }

  private:
    std::filesystem::path commonnessFile_;
    std::filesystem::path wordnetDirectory_;
    std::optional<lexicon::CommonnessLoad> commonness_;
    std::unique_ptr<lexicon::WordNet> wordnet_;
    bool wordnetTried_ = false;
    std::optional<std::optional<meaning::GlossIndex>> glosses_;
};

}  // namespace lettrix::ui
