#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "FindArguments.h"
#include "FoundOutput.h"
#include "GameColumns.h"
#include "Lexicon.h"
#include "WordList.h"
#include "WordNetCriteria.h"
#include "WordplayCriteria.h"

namespace lettrix::cli {

// Exit statuses, as grep has them.
inline constexpr int kExitFound = 0;
inline constexpr int kExitNoneFound = 1;
inline constexpr int kExitError = 2;

// Where a search reads and writes.
struct FindStreams {
    std::istream& in;   // the set of --within -
    std::ostream& out;  // the words found, or their number
    std::ostream& err;  // errors and warnings, one line each
};

// Reads the word list of --words (- is standard input), or the default one.
// On failure writes one line to `streams.err` and returns nothing; warns
// when words were ignored and, unless the caller reads every word anyway
// (`warnOrder` false), when the list is not in order.
std::optional<WordList> readWordListFor(const FindArguments& arguments,
                                        const std::filesystem::path& programDirectory,
                                        FindStreams streams, bool warnOrder = true);

// The words of a command that reads them all at once: the set of --within,
// or else the whole word list.
struct LoadedWords {
    std::vector<std::string> set;  // --within
    std::optional<WordList> list;  // otherwise

    // Every word, in order, as views into the set or the list.
    std::vector<std::string_view> views() const;
};

// Reads the set of --within, or the word list as readWordListFor does.
std::optional<LoadedWords> readLoadedWords(const FindArguments& arguments,
                                           const std::filesystem::path& programDirectory,
                                           FindStreams streams, bool warnOrder = true);

// The error line for a command line that asks for nothing.
std::string noCriterionLine();

// What the commands of a query share: the lexicon, read at its first use;
// the test of a word against every criterion given; and the output of the
// words found, as the arguments ask for it.
class QueryRun {
  public:
    // `hookList` is the list --hooks looks words up in, when it is given.
    QueryRun(const FindArguments& arguments, const std::filesystem::path& programDirectory,
             FindStreams streams, const WordList* hookList);
    QueryRun(const QueryRun&) = delete;
    QueryRun& operator=(const QueryRun&) = delete;

    // False, after one line on the error stream, when --means or --phrases
    // needs WordNet and it cannot be opened.
    bool ready() const noexcept { return wordnet_.has_value() && wordplay_.has_value(); }

    bool accepts(std::string_view word) {
        return arguments_.query.matches(
                   word, [this](std::string_view w) { return wordnet_->levelOf(w); }) &&
               wordnet_->accepts(word) && wordplay_->accepts(word);
    }
    void found(std::string_view word) { output_.add(word); }

    // Adds WordNet's phrases that meet every criterion, for --phrases.
    void addPhrases() {
        wordnet_->findPhrases(arguments_.query, [this](std::string_view phrase) { found(phrase); });
    }

    // Ends the output; the exit status, after one line on the error stream
    // when the scan failed (`scanned` false, already said) or a write did.
    int finish(bool scanned);

  private:
    void warnOfDamage();
    std::string joinedRelation(std::string_view word) const;

    const FindArguments& arguments_;
    FindStreams streams_;
    lexicon::Lexicon lexicon_;
    std::optional<WordNetCriteria> wordnet_;
    std::optional<WordplayCriteria> wordplay_;
    GameColumns columns_;
    FoundOutput output_;
};

// How a query's lexicon warns, once per source that cannot be read.
lexicon::Lexicon::OnFailure lexiconWarnings(std::ostream& err);

// Runs the search the arguments ask for, exactly as a GO run would: the
// same corrections, compile, choice of scan and order of the words found.
// `programDirectory` holds the default word list. Returns the exit status.
int runFind(const FindArguments& arguments, const std::filesystem::path& programDirectory,
            FindStreams streams);

}  // namespace lettrix::cli
