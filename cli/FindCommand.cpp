#include "FindCommand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CriteriaCompiler.h"
#include "LineWriter.h"
#include "Pattern.h"
#include "QueryFilter.h"
#include "ScanChoice.h"
#include "StreamScan.h"
#include "WordAnnotations.h"
#include "WordFile.h"
#include "WordListLoader.h"
#include "WordMatcher.h"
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

void warnIgnored(const std::filesystem::path& path, std::int64_t ignoredFields, std::ostream& err) {
    if (ignoredFields > 0)
        err << kProgram << "warning: \"" << path.string() << "\" holds more than "
            << WordList::kCapacity << " words; the " << ignoredFields
            << " after them were ignored\n";
}

// The grid of the command line as a GO run compiles it.
struct Grid {
    PreparedOptions prepared;
    CompiledCriteria compiled;
};

Grid compileGrid(const FindArguments& arguments) {
    Grid grid;
    grid.prepared = prepareOptions(arguments.slots, arguments.options);
    grid.compiled = compileCriteria(arguments.slots, grid.prepared.options);
    return grid;
}

// What a run scans: the previous set of --within, or the word file.
struct Source {
    std::vector<std::string> set;
    WordFile list;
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
    WordFileOpen open = openWordFile(source.listPath);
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
bool scanSource(const FindArguments& arguments, Source& source, const Grid& grid,
                const Accept& accept, Found&& found, std::ostream& err) {
    if (arguments.withinPath) {
        for (const std::string& word : source.set)
            if (accept(word)) found(std::string_view(word));
        return true;
    }
    const int letter = stretchLetter(grid.compiled.slots, grid.prepared.options);
    StreamedScan scan;
    if (!scanWordFile(source.list, letter, accept, found, scan)) {
        err << kProgram << source.list.error() << '\n';
        return false;
    }
    warnIgnored(source.listPath, scan.ignoredFields, err);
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

query::QueryFilter compileQuery(const FindArguments& arguments) {
    query::QueryFilter filter;
    // Each was compiled once already, when the arguments were parsed.
    for (const std::string& text : arguments.patterns)
        if (query::PatternCompile compile = query::Pattern::compile(text); compile.ok())
            filter.add(std::move(*compile.pattern));
    for (const TileArgument& tiles : arguments.tiles)
        if (query::TilesParse parse = query::LetterTiles::parse(tiles.rule, tiles.letters);
            parse.ok())
            filter.add(std::move(*parse.tiles));
    return filter;
}

// One output line: the word, then its level, then its definitions.
void writeLine(const FindArguments& arguments, std::string_view word, WordAnnotations& annotations,
               LineWriter& writer) {
    writer.append(word);
    if (arguments.showLevels) {
        writer.append('\t');
        writer.append(std::to_string(annotations.levelOf(word)));
    }
    if (arguments.define) {
        writer.append('\t');
        writer.append(annotations.definitionOf(word));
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
    warnIgnored(path, load.ignoredFields, streams.err);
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
    const Grid grid = compileGrid(arguments);
    const WordMatcher matcher(grid.compiled.criteria);
    const query::QueryFilter filter = compileQuery(arguments);
    std::optional<Source> source = openSource(arguments, programDirectory, streams);
    if (!source) return kExitError;

    WordAnnotations annotations(programDirectory / "commonness.txt",
                                lexicon::defaultWordNetDirectory(), streams.err);
    const auto accept = [&](std::string_view word) {
        return matcher.matches(word) && filter.matches(word) &&
               (!arguments.commonLevel || annotations.levelOf(word) <= *arguments.commonLevel);
    };
    // In list order each word goes out as soon as it is found; only another
    // order keeps the words found, to sort them.
    LineWriter writer(streams.out);
    const bool listOrder = arguments.order == query::WordOrder::List || arguments.countOnly;
    std::size_t count = 0;
    HeldWords held;
    const auto found = [&](std::string_view word) {
        ++count;
        if (arguments.countOnly) return;
        if (listOrder)
            writeLine(arguments, word, annotations, writer);
        else
            held.add(word);
    };
    if (!scanSource(arguments, *source, grid, accept, found, streams.err)) {
        writer.finish();
        return kExitError;
    }

    if (arguments.countOnly) {
        writer.append(std::to_string(count));
        writer.endLine();
    }
    std::vector<std::string_view> sorted = held.views();
    query::sortWords(sorted, arguments.order,
                     [&](std::string_view word) { return annotations.levelOf(word); });
    for (const std::string_view word : sorted)
        writeLine(arguments, word, annotations, writer);
    if (!writer.finish()) {
        streams.err << kProgram << "cannot write the output\n";
        return kExitError;
    }
    return count == 0 ? kExitNoneFound : kExitFound;
}

}  // namespace lettrix::cli
