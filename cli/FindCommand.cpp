#include "FindCommand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CriteriaCompiler.h"
#include "LetterIndex.h"
#include "ScanChoice.h"
#include "ScanWords.h"
#include "WordListLoader.h"
#include "WordMatcher.h"
#include "WordSet.h"

namespace lettrix::cli {
namespace {

constexpr const char* kProgram = "lettrix-find: ";
constexpr const char* kNoCriterion = "You must enter a search criteria first";

// What a run scans: the word list, or the previous set given by --within.
struct Source {
    WordList words;
    std::vector<std::string> set;
};

std::optional<Source> readList(const FindArguments& arguments,
                               const std::filesystem::path& programDirectory, FindStreams streams) {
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
    std::optional<WordList> words = readWordListFor(arguments, programDirectory, streams);
    if (!words) return std::nullopt;
    source.words = std::move(*words);
    return source;
}

}  // namespace

std::optional<WordList> readWordListFor(const FindArguments& arguments,
                                        const std::filesystem::path& programDirectory,
                                        FindStreams streams) {
    const std::filesystem::path path = arguments.wordsPath
                                           ? std::filesystem::path(*arguments.wordsPath)
                                           : programDirectory / "wordm.txt";
    WordListLoad load = loadWordList(path);
    if (!load.ok()) {
        streams.err << kProgram << load.error << '\n';
        return std::nullopt;
    }
    if (load.ignoredFields > 0)
        streams.err << kProgram << "warning: \"" << path.string() << "\" holds more than "
                    << WordList::kCapacity << " words; the " << load.ignoredFields
                    << " after them were ignored\n";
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
    const PreparedOptions prepared = prepareOptions(arguments.slots, arguments.options);
    const CompiledCriteria compiled = compileCriteria(arguments.slots, prepared.options);
    const WordMatcher matcher(compiled.criteria);

    const std::optional<Source> source = readList(arguments, programDirectory, streams);
    if (!source) return kExitError;
    const ScanRange range = chooseScan(compiled.slots, prepared.options, LetterIndex(source->words),
                                       source->words.count(), static_cast<int>(source->set.size()));
    const std::vector<std::string_view> found =
        findWords(range, source->words, source->set, matcher);

    if (!reportWords(found, arguments.countOnly, streams.out)) {
        streams.err << kProgram << "cannot write the output\n";
        return kExitError;
    }
    return found.empty() ? kExitNoneFound : kExitFound;
}

}  // namespace lettrix::cli
