#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Explainer.h"
#include "NamedFilter.h"
#include "Pronunciations.h"
#include "WordList.h"
#include "WordPieces.h"
#include "WordplayRequest.h"

namespace lettrix::cli {

struct FindArguments;
struct FindStreams;

// The wordplay helpers of a run, made once: each a named filter that every
// word must pass, with what --relation, --why and --near say of it.
class WordplayCriteria {
  public:
    // Nothing, after one line on `streams.err`, when a helper's data cannot
    // be read: --charade and --container read the word list,
    // --sounds-like the pronouncing dictionary.
    static std::optional<WordplayCriteria> prepare(const FindArguments& arguments,
                                                   const std::filesystem::path& programDirectory,
                                                   FindStreams streams);

    bool accepts(std::string_view word) const;
    // The helpers' relations, joined by "; ".
    std::string relation(std::string_view word) const;
    // Stable: by the sum of the helpers' own ranks, lower first.
    void orderByRank(std::vector<std::string_view>& words) const;
    bool ranks() const noexcept { return ranked_; }
    // Adds each helper to an explanation.
    void explainIn(explain::Explainer& explainer) const;

  private:
    std::unique_ptr<WordList> list_;
    std::unique_ptr<wordplay::WordPieces> pieces_;
    std::unique_ptr<lexicon::Pronunciations> sounds_;
    std::vector<std::unique_ptr<query::NamedFilter>> filters_;
    bool ranked_ = false;
};

// The line said when the pronouncing dictionary cannot be read.
std::string missingPronunciationsLine(const std::string& error);

}  // namespace lettrix::cli
