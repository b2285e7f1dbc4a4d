#include "ToolCommands.h"

#include <string>
#include <vector>

#include "LengthHistogram.h"
#include "LetterIndex.h"
#include "ReversalSearch.h"
#include "WordLookup.h"

namespace lettrix::cli {

int runReversals(const FindArguments& arguments, const std::filesystem::path& programDirectory,
                 FindStreams streams) {
    const std::optional<WordList> words = readWordListFor(arguments, programDirectory, streams);
    if (!words) return kExitError;
    const LetterIndex index(*words);
    const WordLookup lookup(*words, index);
    const std::vector<std::string> found = reversalWords(*words, lookup);
    if (!reportWords({found.begin(), found.end()}, arguments.countOnly, streams.out)) {
        streams.err << "lettrix-find: cannot write the output\n";
        return kExitError;
    }
    return found.empty() ? kExitNoneFound : kExitFound;
}

int runHistogram(const FindArguments& arguments, const std::filesystem::path& programDirectory,
                 FindStreams streams) {
    const std::optional<WordList> words = readWordListFor(arguments, programDirectory, streams);
    if (!words) return kExitError;
    std::string text;
    for (const std::string& line : histogramLines(countWordLengths(*words)))
        (text += line) += '\n';
    streams.out << text;
    streams.out.flush();
    if (!streams.out) {
        streams.err << "lettrix-find: cannot write the output\n";
        return kExitError;
    }
    return kExitFound;
}

}  // namespace lettrix::cli
