#include "FindCommand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CriteriaCompiler.h"
#include "LineWriter.h"
#include "MappedWordFile.h"
#include "ScanChoice.h"
#include "StreamScan.h"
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

// A run within the previous set of --within: every word of the set, in
// order. False, after one line on `err`, when the set cannot be read.
template <typename Accept, typename Found>
bool findInSet(const FindArguments& arguments, const Accept& accept, Found&& found,
               FindStreams streams) {
    WordSetRead read = readWordSet(*arguments.withinPath, streams.in);
    if (!read.ok()) {
        streams.err << kProgram << read.error << '\n';
        return false;
    }
    for (const std::string& word : read.words)
        if (accept(word)) found(word);
    return true;
}

// A run over the word list, read where it lies rather than loaded: the
// words, their order and the warning are those of a run over the loaded
// list. False, after one line on `err`, when the list cannot be read.
template <typename Accept, typename Found>
bool findInList(const FindArguments& arguments, const Grid& grid,
                const std::filesystem::path& programDirectory, const Accept& accept, Found&& found,
                FindStreams streams) {
    const std::filesystem::path path = wordListPath(arguments, programDirectory);
    const MappedWordFileOpen open = openWordFile(path);
    if (!open.ok()) {
        streams.err << kProgram << open.error << '\n';
        return false;
    }
    const int letter = stretchLetter(grid.compiled.slots, grid.prepared.options);
    const StreamedScan scan = scanWordText(open.file.text(), letter, accept, found);
    warnIgnored(path, scan.ignoredFields, streams.err);
    return true;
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
    const auto accept = [&](std::string_view word) { return matcher.matches(word); };

    // Each word goes out as soon as it is found; nothing holds the list.
    LineWriter writer(streams.out);
    std::size_t count = 0;
    const auto found = [&](std::string_view word) {
        ++count;
        if (arguments.countOnly) return;
        writer.append(word);
        writer.endLine();
    };
    const bool read = arguments.withinPath
                          ? findInSet(arguments, accept, found, streams)
                          : findInList(arguments, grid, programDirectory, accept, found, streams);
    if (!read) return kExitError;

    if (arguments.countOnly) {
        writer.append(std::to_string(count));
        writer.endLine();
    }
    if (!writer.finish()) {
        streams.err << kProgram << "cannot write the output\n";
        return kExitError;
    }
    return count == 0 ? kExitNoneFound : kExitFound;
}

}  // namespace lettrix::cli
