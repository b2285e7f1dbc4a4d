#include "cli/QuerySession.h"

#include <string>

#include "lexicon/DefinitionText.h"
#include "lexicon/ProgramLexicon.h"
#include "meaning/MeaningLexicon.h"
#include "meaning/WordNetNames.h"

namespace lettrix::cli {
namespace {

// A source of the lexicon that cannot be read is said once, in one line,
// and the query goes on without it.
lexicon::Lexicon::OnFailure lexiconWarnings(std::ostream& err) {
    return [&err](lexicon::LexiconPart part, const std::string& error) {
        say(err,
            "warning: " + error +
                (part == lexicon::LexiconPart::Commonness
                     ? "; every word counts as level " + std::to_string(lexicon::kUnlistedLevel)
                 : part == lexicon::LexiconPart::WordNet ? std::string("; no definitions are shown")
                                                         : std::string()));
    };
}

constexpr const char* kNoCriterion =
    "nothing to search for: give a PATTERN, --slot, --length, --anagram, --rack, --with, "
    "--without, --only, --most, --common, --means, --enum or --within";

}  // namespace

QuerySession::QuerySession(const FindArguments& arguments,
                           const std::filesystem::path& programDirectory, FindStreams streams,
                           bool wholeList, bool scanned)
    : arguments_(arguments),
      streams_(streams),
      query_(arguments.query),
      lexicon_(lexicon::lexiconBeside(programDirectory, lexiconWarnings(streams.err))) {
    // The tools list what fits, everything when nothing is asked.
    const bool tool =
        arguments.mode == FindMode::Reversals || arguments.mode == FindMode::Histogram;
    if (!tool && !arguments.hasCriterion()) {
        say(streams.err, kNoCriterion);
        return;
    }
    const std::filesystem::path list = arguments.wordsPath
                                           ? std::filesystem::path(*arguments.wordsPath)
                                           : programDirectory / "wordm.txt";
    std::string error;
    source_ =
        WordSource::open({list, arguments.withinPath, wholeList || arguments.wordplay.readsList(),
                          scanned, arguments.language},
                         streams.in, error);
    if (!source_) {
        say(streams.err, error);
        return;
    }
    if (!openLexiconCriteria(programDirectory) || !openWordplay()) return;
    if (wholeList && !arguments.language.english() &&
        (arguments.showHooks || arguments.mode == FindMode::Reversals))
        letterWords_.emplace(source_->spelledList(), arguments.language, source_->encoding());
    const WordList* hookList = arguments.showHooks ? source_->list() : nullptr;
    columns_.emplace(query_, arguments.showLetters, arguments.showScore, arguments.showBlanks,
                     hookList, arguments.showHooks ? letterWords() : nullptr);
    ready_ = true;
}

// The criteria that need the lexicon's data join the query here, once it is
// open: --means, --phrases and --names read WordNet, and the meaning files
// beside the program once for both; nothing else needs it at once.
bool QuerySession::openLexiconCriteria(const std::filesystem::path& programDirectory) {
    if (!arguments_.language.english()) return openThesaurusCriteria();
    const query::WordSourceRequest& source = query_.source();
    if (!arguments_.means && !source.wordnetPhrases && !source.wordnetNames) return true;
    if (!lexicon_.wordnet()) {
        say(streams_.err, std::string(arguments_.means        ? "--means"
                                      : source.wordnetPhrases ? "--phrases"
                                                              : "--names") +
                              " needs the WordNet database");
        return false;
    }
    const auto warnLine = [this](const std::string& line) { say(streams_.err, line); };
    meaning::MeaningLexicon meanings(lexicon_, meaning::meaningFilesIn(programDirectory));
    if (arguments_.means) {
        meaning_ = meaning::openMeaningFilter(meanings, *arguments_.means, warnLine);
        query_.add(meaning_);
    }
    if (source.wordnetPhrases) phrases_ = lexicon::wordNetPhrases(*lexicon_.wordnet());
    if (source.wordnetNames)
        meaning::addNames(phrases_, meaning::openNames(meanings, source.wordnetPhrases, warnLine));
    return true;
}

// --means in a language of its own: the words its thesaurus relates to the
// text. Its order ties by level, and there are none in the language.
bool QuerySession::openThesaurusCriteria() {
    if (!arguments_.means) return true;
    std::string error;
    meaning_ = meaning::openThesaurusFilter(arguments_.language, *arguments_.means, error);
    if (!meaning_) {
        say(streams_.err, error);
        return false;
    }
    say(streams_.err, "warning: there is no commonness data for " +
                          std::string(arguments_.language.name) + "; every word counts as level " +
                          std::to_string(lexicon::kUnlistedLevel));
    query_.add(meaning_);
    return true;
}

// The wordplay helpers, each a filter of the query after the meaning.
bool QuerySession::openWordplay() {
    wordplay::WordplayFilters made =
        wordplay::openWordplayFilters(arguments_.wordplay, source_->list());
    if (!made.ok()) {
        say(streams_.err, made.error);
        return false;
    }
    for (auto& filter : made.filters)
        query_.add(filter);
    wordplay_ = std::move(made.filters);
    return true;
}

print::FoundOutput QuerySession::output() {
    // A hidden word's own order, spans of words first, unless --sort says otherwise.
    const bool ranked =
        arguments_.ordersByMeaning() || (!arguments_.sortGiven && arguments_.wordplay.ranks());
    const print::OutputColumns columns{arguments_.countOnly,    arguments_.showLevels,
                                       arguments_.define,       query_.order(),
                                       arguments_.showRelation, ranked};
    const auto level = [this](std::string_view word) { return levelOf(word); };
    return print::FoundOutput(
        columns,
        {level,
         [this](std::string_view word) { return lexicon::definitionLine(lexicon_.define(word)); },
         [this](std::string_view word, std::string& line) { columns_->append(word, line); },
         [this](std::string_view word) { return columns_->scoreOf(word); },
         [this](std::string_view word) {
             return wordplay::joinedRelation(query_.namedFilters(), word);
         },
         [this, level](std::vector<std::string_view>& words) {
             if (arguments_.wordplay.ranks()) wordplay::reorderByRank(words, wordplay_);
             if (meaning_) meaning::reorderByMeaning(words, *meaning_, level);
         }},
        streams_.out);
}

explain::QueryWords QuerySession::words() {
    explain::WordTest known;
    // Without the database nothing is said of WordNet.
    if (lexicon_.wordnet())
        known = [this](std::string_view word) { return lexicon::knownToWordNet(lexicon_, word); };
    const bool besides = query_.source().wordnetPhrases || query_.source().wordnetNames;
    return {*source_, besides ? &phrases_ : nullptr,
            [this](std::string_view word) { return levelOf(word); }, std::move(known)};
}

void QuerySession::warn() {
    if (source_)
        for (const std::string& line : source_->warnings())
            say(streams_.err, line);
    // A damaged WordNet is told once, after the lookups that met it.
    if (!lexicon_.wordnetTried() || !lexicon_.wordnet()) return;
    if (const std::string warning = lexicon_.wordnet()->takeWarning(); !warning.empty())
        say(streams_.err, "warning: " + warning);
}

int QuerySession::finish(bool written, std::size_t found) {
    warn();
    return statusOf(written, found, streams_.err);
}

}  // namespace lettrix::cli
