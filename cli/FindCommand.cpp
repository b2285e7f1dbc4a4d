/*
 * Carries a query from its arguments to an exit status. runFind opens the source first, then
 * builds a QueryRun, and the scan passes words through QueryRun::accepts and on to found, which
 * feeds the output. Commands that need all the words at once use readLoadedWords or
 * readWordListFor instead of the streaming QuerySource. A helper that fails writes its own line to
 * the error stream and returns nothing, so callers just stop with the error status. Standard input
 * can supply the list or the set, and reading it uses it up.
 */
#include "FindCommand.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "DefinitionText.h"
#include "PhraseCommand.h"
#include "QuerySource.h"
#include "StreamText.h"
#include "WordListLoader.h"
#include "WordSet.h"

namespace lettrix::cli {
namespace {

constexpr const char* kProgram = "lettrix-find: ";
constexpr const char* kNoCriterion =
    "nothing to search for: give a PATTERN, --slot, --length, --anagram, --rack, --with, "
    "--without, --only, --most, --common or --within";
// Compared with the whole path, so a file really named - has to be given as ./- to be opened as a
// file.
constexpr const char* kStandardInput = "-";

// For a language other than English, parseFindArguments has already put that language's list in
// wordsPath unless --within was given, so the fallback beside the program is the English default.
std::filesystem::path wordListPath(const FindArguments& arguments,
                                   const std::filesystem::path& programDirectory) {
    return arguments.wordsPath ? std::filesystem::path(*arguments.wordsPath)
                               : programDirectory / "wordm.txt";
}

// The list as warnings name it: a file by its quoted path.
std::string listName(const std::filesystem::path& path) {
    if (path == kStandardInput) return "the word list from standard input";
    // Appends, not a + chain on a literal: gcc 12 warns of an overlap that
    // cannot happen in that form.
    std::string name(1, '"');
    name.append(path.string()).push_back('"');
    return name;
}

// Said once, for a list whose words are not in ascending byte order: the
// letter index cannot be trusted, so every search reads the whole list.
void warnNotInOrder(const std::filesystem::path& path, std::ostream& err) {
    err << kProgram << listName(path) << " is not in order: searches read the whole list\n";
}

// The count covers words already dropped by the reader. This is a warning, not an error: the
// search goes on with the words that were kept, and a count of zero prints nothing.
void warnIgnored(const std::filesystem::path& path, std::int64_t ignoredWords, std::ostream& err) {
    if (ignoredWords > 0)
        err << kProgram << "warning: " << listName(path) << " holds more than "
            << WordList::kCapacity << " words; the " << ignoredWords
            << " after them were ignored\n";
}

// The text of --words -: standard input, which can be read only once.
std::optional<std::string> readListText(FindStreams streams) {
    StreamTextRead read = readStreamText(streams.in, kMaxWordFileBytes);
    // A NUL byte turns a good read into a failed one, so that both kinds of failure leave through
    // the same message below.
    if (read.ok() && read.text.find('\0') != std::string::npos) read.error = kNulBytesReason;
    if (read.ok()) return std::move(read.text);
    streams.err << kProgram << "Cannot read the word list from standard input: " << read.error
                << '\n';
    return std::nullopt;
}

// The values are matched by position and the first three are all bools, so swapping two would
// still compile and switch on the wrong column.
OutputColumns columnsOf(const FindArguments& arguments) {
    return {arguments.countOnly,     arguments.showLevels,   arguments.define,
            arguments.query.order(), arguments.showRelation, arguments.ordersByMeaning()};
}

}  // namespace

// The lexicon of a query: read only if an option needs it, and a source
// that cannot be read is said once, in one line, and the query goes on
// without it.
lexicon::Lexicon::OnFailure lexiconWarnings(std::ostream& err) {
    // The callback keeps a reference to the stream, so `err` must outlive the lexicon that holds
    // it. The ending of the line tells the user what the results lose: levels for the commonness
    // part, definitions for another part.
    return [&err](lexicon::LexiconPart part, const std::string& error) {
        err << kProgram << "warning: " << error
            << (part == lexicon::LexiconPart::Commonness
                    ? "; every word counts as level " + std::to_string(lexicon::kUnlistedLevel)
                    : std::string("; no definitions are shown"))
            << '\n';
    };
}

// Picks one source in a fixed order: the --within set, then the text of standard input, then a
// list file. With --within the word list is not opened here and listPath_ stays empty.
std::optional<QuerySource> QuerySource::open(const FindArguments& arguments,
                                             const std::filesystem::path& programDirectory,
                                             FindStreams streams) {
    QuerySource source;
    if (arguments.withinPath) {
        WordSetRead read = readWordSet(*arguments.withinPath, streams.in);
        if (!read.ok()) {
            streams.err << kProgram << read.error << '\n';
            return std::nullopt;
        }
        source.withinSet_ = true;
        source.set_ = std::move(read.words);
        return source;
    }
    source.listPath_ = wordListPath(arguments, programDirectory);
    if (source.listPath_ == kStandardInput) {
        source.listText_ = readListText(streams);
        if (!source.listText_) return std::nullopt;
        return source;
    }
    // The file is only opened at this point and its words are read during the scan, so a wrong
    // path is reported before the lexicon or the output is set up.
    WordBlocksOpen open = openWordBlocks(source.listPath_);
    if (!open.ok()) {
        streams.err << kProgram << open.error << '\n';
        return std::nullopt;
    }
    source.file_ = std::move(open.file);
    return source;
}

// Both facts come from the finished scan. The lines name listPath_, which open() sets for a word
// list but not for a --within set.
void QuerySource::warn(const StreamedScan& scanned, std::ostream& err) const {
    warnIgnored(listPath_, scanned.ignoredWords, err);
    if (!scanned.inOrder) warnNotInOrder(listPath_, err);
}

// Loads the whole list into memory, unlike QuerySource::open. `warnOrder` silences the order
// warning alone; ignored words are still reported.
std::optional<WordList> readWordListFor(const FindArguments& arguments,
                                        const std::filesystem::path& programDirectory,
                                        FindStreams streams, bool warnOrder) {
    const std::filesystem::path path = wordListPath(arguments, programDirectory);
    WordListLoad load;
    if (path == kStandardInput) {
        std::optional<std::string> text = readListText(streams);
        if (!text) return std::nullopt;
        load = parseWordList(std::move(*text));
    } else {
        load = loadWordList(path);
    }
    if (!load.ok()) {
        streams.err << kProgram << load.error << '\n';
        return std::nullopt;
    }
    warnIgnored(path, load.ignoredWords, streams.err);
    if (warnOrder && !load.words.inOrder()) warnNotInOrder(path, streams.err);
    // The move is needed: a member of a local is not moved on return by itself, and the whole list
    // would be copied.
    return std::move(load.words);
}

// The views borrow from this object, so it must outlive them and stay unchanged. An empty `list`
// is what marks the words as coming from the set.
std::vector<std::string_view> LoadedWords::views() const {
    if (!list) return {set.begin(), set.end()};
    std::vector<std::string_view> words;
    words.reserve(static_cast<std::size_t>(list->count()));
    // WordList counts from 1, so a list of three words is read at 1, 2 and 3, the last included.
    for (int i = 1; i <= list->count(); ++i)
        words.push_back((*list)[i]);
    return words;
}

std::optional<LoadedWords> readLoadedWords(const FindArguments& arguments,
                                           const std::filesystem::path& programDirectory,
                                           FindStreams streams, bool warnOrder) {
    LoadedWords words;
    if (arguments.withinPath) {
        WordSetRead read = readWordSet(*arguments.withinPath, streams.in);
        if (!read.ok()) {
            streams.err << kProgram << read.error << '\n';
            return std::nullopt;
        }
        // `list` is left empty on purpose, since views() goes by that to choose the set.
        words.set = std::move(read.words);
        return words;
    }
    words.list = readWordListFor(arguments, programDirectory, streams, warnOrder);
    if (!words.list) return std::nullopt;
    return words;
}

// Has no line break at its end; the caller adds it, as runFind does.
std::string noCriterionLine() {
    return std::string(kProgram) + kNoCriterion;
}

// Members are built in the order the class declares them, so lexicon_ exists before
// WordNetCriteria::prepare uses it. The callbacks capture `this`, which is why the class cannot be
// copied, and several dereference wordnet_, which may be empty: check ready() before passing any
// word. `arguments` and `hookList` are borrowed and must outlive the run; `hookList` is null
// without --hooks.
QueryRun::QueryRun(const FindArguments& arguments, const std::filesystem::path& programDirectory,
                   FindStreams streams, const WordList* hookList)
    : arguments_(arguments),
      streams_(streams),
      lexicon_(programDirectory / "commonness.txt", lexicon::defaultWordNetDirectory(),
               lexiconWarnings(streams.err)),
      wordnet_(WordNetCriteria::prepare(arguments, lexicon_, programDirectory, streams.err)),
      columns_(arguments, hookList),
      output_(
          columnsOf(arguments),
          {[this](std::string_view word) { return wordnet_->levelOf(word); },
           [this](std::string_view word) { return lexicon::definitionLine(lexicon_.define(word)); },
           [this](std::string_view word, LineWriter& writer) { columns_.append(word, writer); },
           [this](std::string_view word) { return columns_.scoreOf(word); },
           [this](std::string_view word) { return wordnet_->relation(word); },
           [this](std::vector<std::string_view>& words) { wordnet_->orderByMeaning(words); }},
          streams.out) {}

int QueryRun::finish(bool scanned) {
    if (!scanned) {
        output_.abandon();
        return kExitError;
    }
    // Comes before the damage check because finishing the output may still call back for
    // definitions or relations, and those lookups can meet the damage.
    const bool written = output_.finish();
    warnOfDamage();
    if (!written) {
        streams_.err << kProgram << "cannot write the output\n";
        return kExitError;
    }
    // Follows grep: a query that ran well but found nothing gives 1, not 0, so scripts can tell
    // the two apart.
    return output_.count() == 0 ? kExitNoneFound : kExitFound;
}

// A damaged WordNet is told once, after the lookups that met it.
void QueryRun::warnOfDamage() {
    // wordnetTried() is asked first so that a query that never needed WordNet does not open it
    // just to look for damage.
    if (!lexicon_.wordnetTried() || !lexicon_.wordnet()) return;
    if (const std::string warning = lexicon_.wordnet()->takeWarning(); !warning.empty())
        streams_.err << kProgram << "warning: " << warning << '\n';
}

int runFind(const FindArguments& arguments, const std::filesystem::path& programDirectory,
            FindStreams streams) {
    if (!arguments.hasCriterion()) {
        streams.err << noCriterionLine() << '\n';
        return kExitError;
    }
    // Branches off before any source is opened, so that runPhrases gets standard input unread.
    if (arguments.phrases()) return runPhrases(arguments, programDirectory, streams);
    std::optional<QuerySource> source = QuerySource::open(arguments, programDirectory, streams);
    if (!source) return kExitError;
    // Hooks are words of the whole list, whatever the search reads.
    std::optional<WordList> hookList;
    if (arguments.showHooks) {
        hookList = readWordListFor(arguments, programDirectory, streams, false);
        if (!hookList) return kExitError;
    }
    // `run` keeps a pointer into hookList, so hookList has to be declared before it and left alone
    // until it is gone.
    QueryRun run(arguments, programDirectory, streams, hookList ? &*hookList : nullptr);
    if (!run.ready()) return kExitError;
    const bool scanned = source->scan(
        arguments.query.stretchLetter(), [&](std::string_view word) { return run.accepts(word); },
        [&](std::string_view word) { run.found(word); }, streams.err,
        query::requiredRunOf(arguments.query.filter().patterns()));
    // Phrases follow the list's own words, and are skipped after a failed scan because finish()
    // then abandons the output.
    if (scanned) run.addPhrases();
    return run.finish(scanned);
}

}  // namespace lettrix::cli
