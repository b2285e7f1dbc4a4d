#include "FindCommand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DefinitionText.h"
#include "GameColumns.h"
#include "Lexicon.h"
#include "LineWriter.h"
#include "PhraseCommand.h"
#include "WordBlockReader.h"
#include "WordListLoader.h"
#include "WordScan.h"
#include "WordSet.h"

namespace lettrix::cli {
namespace {

constexpr const char* kProgram = "lettrix-find: ";
constexpr const char* kNoCriterion = "You must enter a search criteria first";

std::filesystem::path wordListPath(const FindArguments& arguments,
                                   const std::filesystem::path& programDirectory) {
    return arguments.wordsPath ? std::filesystem::path(*arguments.wordsPath)
                               : programDirectory / "wordm.txt";
}

// Said once, for a list whose words are not in ascending byte order: the
// letter index cannot be trusted, so every search reads the whole list.
void warnNotInOrder(const std::filesystem::path& path, std::ostream& err) {
    err << kProgram << "\"" << path.string()
        << "\" is not in order: searches read the whole list\n";
}

void warnIgnored(const std::filesystem::path& path, std::int64_t ignoredWords, std::ostream& err) {
    if (ignoredWords > 0)
        err << kProgram << "warning: \"" << path.string() << "\" holds more than "
            << WordList::kCapacity << " words; the " << ignoredWords
            << " after them were ignored\n";
}

// What a run scans: the previous set of --within, or the word file.
struct Source {
    std::vector<std::string> set;
    WordBlockReader list;
    std::filesystem::path listPath;
};

std::optional<Source> openSource(const FindArguments& arguments,
                                 const std::filesystem::path& programDirectory,
                                 FindStreams streams) {
    Source source;
    if (arguments.withinPath) {
        WordSetRead read = readWordSet(*arguments.withinPath, streams.in);
        if (!read.ok()) {
            streams.err << kProgram << read.error << '\n';
            return std::nullopt;
        }
        source.set = std::move(read.words);
        return source;
    }
    source.listPath = wordListPath(arguments, programDirectory);
    WordBlocksOpen open = openWordBlocks(source.listPath);
    if (!open.ok()) {
        streams.err << kProgram << open.error << '\n';
        return std::nullopt;
    }
    source.list = std::move(open.file);
    return source;
}

// Passes `found` the words a run finds, in the order it finds them, each
// valid only during the call. A run over the word list reads the file block
// by block rather than loading it: the words, their order and the capacity
// warning are those of a run over the loaded list. False, after one line on
// `err`, when the file could not be read to its end.
template <typename Accept, typename Found>
bool scanSource(const FindArguments& arguments, Source& source, const Accept& accept, Found&& found,
                std::ostream& err) {
    if (arguments.withinPath) {
        for (const std::string& word : source.set)
            if (accept(word)) found(std::string_view(word));
        return true;
    }
    StreamedScan scan;
    if (!scanWordBlocks(source.list, arguments.query.stretchLetter(), accept, found, scan)) {
        err << kProgram << source.list.error() << '\n';
        return false;
    }
    warnIgnored(source.listPath, scan.ignoredWords, err);
    if (!scan.inOrder) warnNotInOrder(source.listPath, err);
    return true;
}

// The words found, kept for a sort: their bytes back to back.
class HeldWords {
  public:
    void add(std::string_view word) {
        bytes_ += word;
        ends_.push_back(bytes_.size());
    }
    std::vector<std::string_view> views() const {
        std::vector<std::string_view> words;
        words.reserve(ends_.size());
        std::size_t begin = 0;
        for (const std::size_t end : ends_) {
            words.push_back(std::string_view(bytes_).substr(begin, end - begin));
            begin = end;
        }
        return words;
    }

  private:
    std::string bytes_;
    std::vector<std::size_t> ends_;
};

}  // namespace

// The lexicon of a query: read only if an option needs it, and a source
// that cannot be read is said once, in one line, and the query goes on
// without it.
lexicon::Lexicon::OnFailure lexiconWarnings(std::ostream& err) {
    return [&err](lexicon::LexiconPart part, const std::string& error) {
        err << kProgram << "warning: " << error
            << (part == lexicon::LexiconPart::Commonness
                    ? "; every word counts as level " + std::to_string(lexicon::kUnlistedLevel)
                    : std::string("; no definitions are shown"))
            << '\n';
    };
}

namespace {

// One output line: the word, its word-game columns, its level, then its
// definitions (the longest column, last).
void writeLine(const FindArguments& arguments, std::string_view word, lexicon::Lexicon& lexicon,
               const GameColumns& columns, LineWriter& writer) {
    writer.append(word);
    columns.append(word, writer);
    if (arguments.showLevels) {
        writer.append('\t');
        writer.append(std::to_string(lexicon.levelOf(word)));
    }
    if (arguments.define) {
        writer.append('\t');
        writer.append(lexicon::definitionLine(lexicon.define(word)));
    }
    writer.endLine();
}

}  // namespace

std::optional<WordList> readWordListFor(const FindArguments& arguments,
                                        const std::filesystem::path& programDirectory,
                                        FindStreams streams) {
    const std::filesystem::path path = wordListPath(arguments, programDirectory);
    WordListLoad load = loadWordList(path);
    if (!load.ok()) {
        streams.err << kProgram << load.error << '\n';
        return std::nullopt;
    }
    warnIgnored(path, load.ignoredWords, streams.err);
    if (!load.words.inOrder()) warnNotInOrder(path, streams.err);
    return std::move(load.words);
}

bool reportWords(const std::vector<std::string_view>& found, bool countOnly, std::ostream& out) {
    if (countOnly) {
        out << found.size() << '\n';
    } else {
        std::string text;
        for (const std::string_view word : found)
            (text += word) += '\n';
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    out.flush();
    return static_cast<bool>(out);
}

int runFind(const FindArguments& arguments, const std::filesystem::path& programDirectory,
            FindStreams streams) {
    if (!arguments.hasCriterion()) {
        streams.err << kNoCriterion << '\n';
        return kExitError;
    }
    if (arguments.phrases()) return runPhrases(arguments, programDirectory, streams);
    std::optional<Source> source = openSource(arguments, programDirectory, streams);
    if (!source) return kExitError;
    // Hooks are words of the whole list, whatever the search reads.
    std::optional<WordList> hookList;
    if (arguments.showHooks) {
        hookList = readWordListFor(arguments, programDirectory, streams);
        if (!hookList) return kExitError;
    }
    const GameColumns columns(arguments, hookList ? &*hookList : nullptr);

    lexicon::Lexicon lexicon(programDirectory / "commonness.txt",
                             lexicon::defaultWordNetDirectory(), lexiconWarnings(streams.err));
    const auto levelOf = [&](std::string_view word) { return lexicon.levelOf(word); };
    const query::CompiledQuery& compiled = arguments.query;
    const auto accept = [&](std::string_view word) { return compiled.matches(word, levelOf); };
    // In list order each word goes out as soon as it is found; only another
    // order keeps the words found, to sort them.
    LineWriter writer(streams.out);
    const bool listOrder = compiled.order() == query::WordOrder::List || arguments.countOnly;
    std::size_t count = 0;
    HeldWords held;
    const auto found = [&](std::string_view word) {
        ++count;
        if (arguments.countOnly) return;
        if (listOrder)
            writeLine(arguments, word, lexicon, columns, writer);
        else
            held.add(word);
    };
    if (!scanSource(arguments, *source, accept, found, streams.err)) {
        writer.finish();
        return kExitError;
    }

    if (arguments.countOnly) {
        writer.append(std::to_string(count));
        writer.endLine();
    }
    std::vector<std::string_view> sorted = held.views();
    query::sortWords(sorted, compiled.order(), levelOf,
                     [&](std::string_view word) { return columns.scoreOf(word); });
    for (const std::string_view word : sorted)
        writeLine(arguments, word, lexicon, columns, writer);
    if (!writer.finish()) {
        streams.err << kProgram << "cannot write the output\n";
        return kExitError;
    }
    return count == 0 ? kExitNoneFound : kExitFound;
}

}  // namespace lettrix::cli
