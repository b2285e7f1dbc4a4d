#include "session/QuerySession.h"

#include <string>

#include "lexicon/DefinitionText.h"
#include "lexicon/ProgramLexicon.h"
#include "meaning/MeaningLexicon.h"
#include "meaning/WordNetNames.h"
#include "text/Fold.h"
#include "tools/ReversalSearch.h"
#include "wordlist/LetterIndex.h"
#include "wordlist/WordLookup.h"

namespace lettrix::session {
namespace {

// A source of the lexicon that cannot be read is said once, in one line,
// and the query goes on without it.
lexicon::Lexicon::OnFailure lexiconWarnings(const SayLine& say) {
    return [say](lexicon::LexiconPart part, const std::string& error) {
        say("warning: " + error +
            (part == lexicon::LexiconPart::Commonness
                 ? "; every word counts as level " + std::to_string(lexicon::kUnlistedLevel)
             : part == lexicon::LexiconPart::WordNet ? std::string("; no definitions are shown")
                                                     : std::string()));
    };
}

}  // namespace

QuerySession::QuerySession(SessionRequest request, const std::filesystem::path& programDirectory,
                           std::istream& in, SayLine say)
    : request_(std::move(request)),
      programDirectory_(programDirectory),
      say_(std::move(say)),
      lexicon_(lexicon::lexiconBeside(programDirectory, lexiconWarnings(say_))) {
    const query::WordSourceRequest& asked = query().source();
    std::string error;
    source_ = WordSource::open(
        {request_.listPath.value_or(programDirectory / "wordm.txt"), asked.withinPath,
         request_.wholeList || request_.wordplay.readsList(), request_.scanned, request_.language},
        in, error);
    if (!source_) {
        say_(error);
        return;
    }
    if (!openLexiconCriteria(programDirectory) || !openWordplay()) return;
    if (request_.wholeList && !request_.language.english() && request_.letterWords)
        letterWords_.emplace(source_->spelledList(), request_.language, source_->encoding());
    const WordList* hookList = request_.showHooks ? source_->list() : nullptr;
    columns_.emplace(query(), request_.showLetters, request_.showScore, request_.showBlanks,
                     hookList, request_.showHooks && letterWords_ ? &*letterWords_ : nullptr);
    ready_ = true;
}

// The criteria that need the lexicon's data join the query here, once it is
// open: --means, --phrases and --names read WordNet, and the meaning files
// beside the program once for both; nothing else needs it at once.
bool QuerySession::openLexiconCriteria(const std::filesystem::path& programDirectory) {
    if (!request_.language.english()) return openThesaurusCriteria();
    const query::WordSourceRequest& source = query().source();
    if (!request_.means && !source.wordnetPhrases && !source.wordnetNames) return true;
    if (!lexicon_.wordnet()) {
        say_(std::string(request_.means          ? "--means"
                         : source.wordnetPhrases ? "--phrases"
                                                 : "--names") +
             " needs the WordNet database");
        return false;
    }
    meaning::MeaningLexicon meanings(lexicon_, meaning::meaningFilesIn(programDirectory));
    if (request_.means) {
        meaning_ = meaning::openMeaningFilter(meanings, *request_.means, say_);
        request_.query.add(meaning_);
    }
    if (source.wordnetPhrases) phrases_ = lexicon::wordNetPhrases(*lexicon_.wordnet());
    if (source.wordnetNames)
        meaning::addNames(phrases_, meaning::openNames(meanings, source.wordnetPhrases, say_));
    return true;
}

// --means in a language of its own: the words its thesaurus relates to the
// text. Its order ties by level, and there are none in the language.
bool QuerySession::openThesaurusCriteria() {
    if (!request_.means) return true;
    std::string error;
    meaning_ = meaning::openThesaurusFilter(request_.language, *request_.means, error);
    if (!meaning_) {
        say_(error);
        return false;
    }
    say_("warning: there is no commonness data for " + std::string(request_.language.name) +
         "; every word counts as level " + std::to_string(lexicon::kUnlistedLevel));
    request_.query.add(meaning_);
    return true;
}

// The wordplay helpers, each a filter of the query after the meaning.
bool QuerySession::openWordplay() {
    wordplay::WordplayFilters made =
        wordplay::openWordplayFilters(request_.wordplay, source_->list());
    if (!made.ok()) {
        say_(made.error);
        return false;
    }
    for (auto& filter : made.filters)
        request_.query.add(filter);
    wordplay_ = std::move(made.filters);
    return true;
}

query::PhraseOutcome QuerySession::findPhrases(const std::function<void(std::string_view)>& found,
                                               std::function<bool(double)> checkpoint) {
    return query::findQueryPhrases(
        query(), source_->views(), [this](std::string_view word) { return levelOf(word); }, found,
        std::move(checkpoint));
}

void QuerySession::findReversals(const std::function<void(std::string_view)>& found) {
    if (letterWords_) {
        // A word's letters read backwards are another word's letters; the
        // word is found as spelled.
        text::WordLetters letters(source_->language(), source_->encoding());
        for (const std::string_view word : source_->views()) {
            const std::string_view wordLetters = letters.of(word);
            if (accepts(word, wordLetters) && letterWords_->reversalHeld(wordLetters)) found(word);
        }
        return;
    }
    source_->warnOfDisorder();
    const WordList& list = *source_->list();
    const LetterIndex index(list);
    const WordLookup lookup(list, index);
    ReversalTest isReversalWord(list, lookup);
    // The candidates are the set's words within a set, else the list's; the
    // reversal is looked up in the list either way.
    for (const std::string_view word : source_->views())
        if (accepts(word) && isReversalWord(word)) found(word);
}

std::optional<std::vector<wordplay::ClueAnswer>> QuerySession::answerClue(const std::string& clue) {
    std::vector<std::string> fitting;
    if (!scan([&fitting](std::string_view word) { fitting.emplace_back(word); }))
        return std::nullopt;
    return wordplay::answerClue(
        clue, fitting, {lexicon_, programDirectory_, lexicon::defaultPronunciationFile(), say_});
}

print::FoundOutput QuerySession::output(std::ostream& out) {
    print::OutputColumns columns = request_.columns;
    columns.order = query().order();
    const auto level = [this](std::string_view word) { return levelOf(word); };
    return print::FoundOutput(
        columns,
        {level,
         [this](std::string_view word) { return lexicon::definitionLine(lexicon_.define(word)); },
         // None when no column is asked: the plain output then skips them.
         columns_->any()
             ? print::FoundOutput::GameColumnsOf([this](std::string_view word, std::string& line) {
                   columns_->append(word, line);
               })
             : print::FoundOutput::GameColumnsOf(),
         [this](std::string_view word) { return columns_->scoreOf(word); },
         [this](std::string_view word) {
             return wordplay::joinedRelation(query().namedFilters(), word);
         },
         [this, level](std::vector<std::string_view>& words) {
             if (request_.wordplay.ranks()) wordplay::reorderByRank(words, wordplay_);
             if (meaning_) meaning::reorderByMeaning(words, *meaning_, level);
         }},
        out);
}

explain::QueryWords QuerySession::words() {
    explain::WordTest known;
    // Without the database nothing is said of WordNet.
    if (lexicon_.wordnet())
        known = [this](std::string_view word) { return lexicon::knownToWordNet(lexicon_, word); };
    const bool besides = query().source().wordnetPhrases || query().source().wordnetNames;
    return {explain::heldWordsOf(*source_), besides ? &phrases_ : nullptr,
            [this](std::string_view word) { return levelOf(word); }, std::move(known)};
}

void QuerySession::warn() {
    if (source_)
        for (const std::string& line : source_->warnings())
            say_(line);
    // A damaged WordNet is told once, after the lookups that met it.
    if (!lexicon_.wordnetTried() || !lexicon_.wordnet()) return;
    if (const std::string warning = lexicon_.wordnet()->takeWarning(); !warning.empty())
        say_("warning: " + warning);
}

}  // namespace lettrix::session
