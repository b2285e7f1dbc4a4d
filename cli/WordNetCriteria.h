#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "FindArguments.h"
#include "Lexicon.h"
#include "MeaningSearch.h"
#include "WordNetPhrases.h"

namespace lettrix::cli {

// What WordNet adds to a run of lettrix-find: --means keeps only the words
// related to its text and can order them, --enum keeps the answers of those
// word lengths, --phrases adds WordNet's multi-word entries. Each reads
// WordNet only when given.
class WordNetCriteria {
  public:
    // Nothing, after one line on `err`, when --means or --phrases is given
    // and WordNet cannot be opened (the Lexicon has said why).
    static std::optional<WordNetCriteria> prepare(const FindArguments& arguments,
                                                  lexicon::Lexicon& lexicon,
                                                  const std::filesystem::path& programDirectory,
                                                  std::ostream& err);

    // Whether a word (of the list, or a phrase's text) meets --means and --enum.
    bool accepts(std::string_view word) const;

    // The phrases of --phrases that meet every criterion: the compiled
    // query on their letters run together, at their rarest word's level.
    template <typename Found>
    void findPhrases(const query::CompiledQuery& compiled, Found&& found) const {
        for (const lexicon::Phrase& phrase : phrases_) {
            const auto levelOf = [&](std::string_view) { return phraseLevel(phrase.text); };
            if (accepts(phrase.text) && compiled.matches(phrase.letters, levelOf))
                found(std::string_view(phrase.text));
        }
    }

    // A word's level; a phrase's is its rarest word's.
    int levelOf(std::string_view word) const;
    // How the word relates to the --means text, for --relation.
    std::string relation(std::string_view word) const;
    // Closest in meaning first; ties by level, then as given.
    void orderByMeaning(std::vector<std::string_view>& words) const;

  private:
    explicit WordNetCriteria(const FindArguments& arguments, lexicon::Lexicon& lexicon)
        : arguments_(&arguments), lexicon_(&lexicon) {}
    int phraseLevel(std::string_view text) const;

    const FindArguments* arguments_;
    lexicon::Lexicon* lexicon_;
    std::optional<meaning::RelatedWords> related_;
    std::vector<lexicon::Phrase> phrases_;
};

}  // namespace lettrix::cli
