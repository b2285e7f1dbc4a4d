#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/FindArguments.h"
#include "cli/Output.h"
#include "explain/QueryWords.h"
#include "lexicon/Lexicon.h"
#include "lexicon/ProgramLexicon.h"
#include "lexicon/WordNetPhrases.h"
#include "meaning/MeaningFilter.h"
#include "print/FoundOutput.h"
#include "search/WordSource.h"
#include "tools/GameColumns.h"
#include "tools/LetterWords.h"
#include "wordplay/WordplayFilters.h"

namespace lettrix::cli {

// What every command of a query opens first, once: the words (the list
// whole when `wholeList`, or when a wordplay helper is built of it), the
// lexicon, the meaning of --means and the wordplay helpers added to the
// query, WordNet's phrases for --phrases. Each command is then a short
// function over it.
class QuerySession {
  public:
    // `scanned` false: the words are read whole and never scanned.
    QuerySession(const FindArguments& arguments, const std::filesystem::path& programDirectory,
                 FindStreams streams, bool wholeList, bool scanned = true);
    QuerySession(const QuerySession&) = delete;
    QuerySession& operator=(const QuerySession&) = delete;

    // False after one line on the error stream: nothing to search for, a
    // source that cannot be read, WordNet missing where it is needed.
    bool ready() const noexcept { return ready_; }

    const query::CompiledQuery& query() const noexcept { return query_; }
    WordSource& source() { return *source_; }
    // The list of another language than English by its letters, for its
    // hooks and reversals; null in English, or when the list is not whole.
    const LetterWords* letterWords() const noexcept {
        return letterWords_ ? &*letterWords_ : nullptr;
    }
    // A word's level, a phrase's its rarest word's. The levels rate English
    // words only: in another language every word is unrated.
    int levelOf(std::string_view word) {
        if (!query_.source().language.english()) return lexicon::kUnlistedLevel;
        return lexicon::spellingLevel(lexicon_, word);
    }
    bool accepts(std::string_view word) { return accepts(word, word); }
    // The same of a word whose letters differ from its spelling (another
    // language's word, a phrase).
    bool accepts(std::string_view spelling, std::string_view letters) {
        return query_.matches(spelling, letters, [this](std::string_view w) { return levelOf(w); });
    }
    // Passes `found` each of WordNet's phrases the query takes, for --phrases.
    template <typename Found>
    void addPhrases(Found&& found) {
        for (const lexicon::Phrase& phrase : phrases_)
            if (query_.matches(phrase.text, phrase.letters,
                               [this](std::string_view w) { return levelOf(w); }))
                found(std::string_view(phrase.text));
    }

    // The output of the words found, as the arguments ask for it.
    print::FoundOutput output();
    // The words an explanation asks of, and how.
    explain::QueryWords words();
    // Says the source's warnings and a damaged WordNet, once each; the
    // status of an output that was or was not written.
    int finish(bool written, std::size_t found);
    std::ostream& err() { return streams_.err; }
    lexicon::Lexicon& lexicon() { return lexicon_; }
    std::ostream& out() { return streams_.out; }

  private:
    bool openLexiconCriteria(const std::filesystem::path& programDirectory);
    bool openThesaurusCriteria();
    bool openWordplay();
    void warn();

    const FindArguments& arguments_;
    FindStreams streams_;
    query::CompiledQuery query_;
    lexicon::Lexicon lexicon_;
    std::optional<WordSource> source_;
    std::shared_ptr<const meaning::MeaningFilter> meaning_;
    wordplay::Filters wordplay_;
    std::vector<lexicon::Phrase> phrases_;
    std::optional<LetterWords> letterWords_;
    std::optional<GameColumns> columns_;
    bool ready_ = false;
};

}  // namespace lettrix::cli
