#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "explain/QueryWords.h"
#include "lexicon/Lexicon.h"
#include "lexicon/ProgramLexicon.h"
#include "lexicon/WordNetPhrases.h"
#include "meaning/MeaningFilter.h"
#include "print/FoundOutput.h"
#include "query/QueryPhrases.h"
#include "search/WordSource.h"
#include "text/Language.h"
#include "tools/GameColumns.h"
#include "tools/LetterWords.h"
#include "wordplay/ClueAnswers.h"
#include "wordplay/WordplayFilters.h"
#include "wordplay/WordplayRequest.h"

namespace lettrix::session {

// What a session is asked to open, as plain values: the query as parsed
// (its source names the list, the set, the language and WordNet's part),
// the criteria that need data read first, and what the output shows.
struct SessionRequest {
    query::CompiledQuery query;
    std::optional<std::string> means;  // the meaning asked for, as typed
    wordplay::WordplayRequest wordplay;
    // How the words are spelled, and the thesaurus of the language.
    text::Language language = text::english();
    // The words read whole (the list, or a wordplay helper's list), and
    // whether they are scanned at all.
    bool wholeList = false;
    bool scanned = true;
    // The list of another language by its letters, for hooks and reversals.
    bool letterWords = false;
    // The word-game columns of each word found.
    bool showHooks = false;
    bool showLetters = false;
    bool showScore = false;
    bool showBlanks = false;
    // The other columns, and whether the meaning or a helper orders the
    // words; the order otherwise is the query's.
    print::OutputColumns columns;
    // The word list; wordm.txt beside the program when none is named.
    std::optional<std::filesystem::path> listPath;
};

// Says one line, without a program name.
using SayLine = std::function<void(const std::string&)>;

// What every command of a query opens first, once: the words (the list
// whole when asked, or when a wordplay helper is built of it), the lexicon,
// the meaning and the wordplay helpers added to the query, WordNet's
// phrases for --phrases. Each command is then a short function over it.
class QuerySession {
  public:
    // The commonness file and the meaning files lie in `programDirectory`,
    // and the default list.
    QuerySession(SessionRequest request, const std::filesystem::path& programDirectory,
                 std::istream& in, SayLine say);
    QuerySession(const QuerySession&) = delete;
    QuerySession& operator=(const QuerySession&) = delete;

    // False after one line said: a source that cannot be read, WordNet
    // missing where it is needed.
    bool ready() const noexcept { return ready_; }

    const query::CompiledQuery& query() const noexcept { return request_.query; }
    WordSource& source() { return *source_; }
    // A word's level, a phrase's its rarest word's. The levels rate English
    // words only: in another language every word is unrated.
    int levelOf(std::string_view word) {
        if (!query().source().language.english()) return lexicon::kUnlistedLevel;
        return lexicon::spellingLevel(lexicon_, word);
    }
    bool accepts(std::string_view word) { return accepts(word, word); }
    // The same of a word whose letters differ from its spelling (another
    // language's word, a phrase).
    __attribute__((always_inline)) bool accepts(std::string_view spelling,
                                                std::string_view letters) {
        return query().matches(spelling, letters,
                               [this](std::string_view w) { return levelOf(w); });
    }
    // Passes `found` each word of the source the query takes; false after
    // the error line when the list cannot be read.
    template <typename Found>
    bool scan(Found&& found) {
        // Inlined into the scan's loop, which asks it of every word.
        const auto accept = [this](std::string_view spelling, std::string_view letters)
            __attribute__((always_inline)) {
            return accepts(spelling, letters);
        };
        // A query that tests only a word's length is asked only that.
        if (const std::optional<query::LengthBounds> lengths = query().lengthsOnly()) {
            const auto fits = [bounds = *lengths](std::string_view, std::string_view letters)
                __attribute__((always_inline)) {
                return bounds.contains(letters.size());
            };
            if (source_->scan(query().scanPlan(), fits, found)) return true;
        } else if (source_->scan(query().scanPlan(), accept, found)) {
            return true;
        }
        say_(source_->error());
        return false;
    }
    // Passes `found` each of WordNet's phrases the query takes, for --phrases.
    template <typename Found>
    void addPhrases(Found&& found) {
        for (const lexicon::Phrase& phrase : phrases_)
            if (accepts(phrase.text, phrase.letters)) found(std::string_view(phrase.text));
    }

    // The whole search of the words: each word the query takes, then the
    // phrases, into `output`. False after the error line when the list
    // cannot be read; what was found is then abandoned, never printed.
    bool findInto(print::FoundOutput& output) {
        // Inlined into the scan: a query may take every word of the list.
        const auto found = [&output](std::string_view word) __attribute__((always_inline)) {
            output.add(word);
        };
        if (!scan(found)) {
            output.abandon();
            return false;
        }
        addPhrases(found);
        return true;
    }

    // The phrase anagrams of the query's letters, each passed to `found`;
    // `checkpoint` is asked how far the search got (false stops it).
    query::PhraseOutcome findPhrases(const std::function<void(std::string_view)>& found,
                                     std::function<bool(double)> checkpoint);
    // The words of the source the query takes whose reversal is also a word
    // of the list (its letters read backwards, in another language), in the
    // source's order.
    void findReversals(const std::function<void(std::string_view)>& found);
    // The answers the clue's readings give among the words the query takes,
    // best first; nothing after the error line when the list cannot be read.
    std::optional<std::vector<wordplay::ClueAnswer>> answerClue(const std::string& clue);

    // The output of the words found to `out`, as the request asks for it.
    print::FoundOutput output(std::ostream& out);
    // The words an explanation asks of, and how.
    explain::QueryWords words();
    // Says the source's warnings and a damaged WordNet, once each.
    void warn();

  private:
    bool openLexiconCriteria(const std::filesystem::path& programDirectory);
    bool openThesaurusCriteria();
    bool openWordplay();

    SessionRequest request_;
    std::filesystem::path programDirectory_;
    SayLine say_;
    lexicon::Lexicon lexicon_;
    std::optional<WordSource> source_;
    std::shared_ptr<const meaning::MeaningFilter> meaning_;
    wordplay::Filters wordplay_;
    std::vector<lexicon::Phrase> phrases_;
    // The list of another language than English by its letters, for its
    // hooks and reversals; none in English, or when the list is not whole.
    std::optional<LetterWords> letterWords_;
    std::optional<GameColumns> columns_;
    bool ready_ = false;
};

}  // namespace lettrix::session
