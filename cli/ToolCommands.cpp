/*
 * Runs two tools over the words that pass the query's criteria: one reports words whose reversal
 * is in the word list, the other counts words by length. Both test words with a QueryRun and
 * return the error status as soon as a source cannot be read. The reversal search needs the whole
 * list loaded for its lookups, while the histogram scans its source and keeps only counts.
 */
#include "ToolCommands.h"

#include <string>
#include <vector>

#include "LengthHistogram.h"
#include "LetterIndex.h"
#include "QuerySource.h"
#include "ReversalSearch.h"
#include "WordLookup.h"
#include "WordSet.h"
#include "text/Fold.h"

namespace lettrix::cli {

int runReversals(const FindArguments& arguments, const std::filesystem::path& programDirectory,
                 FindStreams streams) {
    const std::optional<WordList> words = readWordListFor(arguments, programDirectory, streams);
    if (!words) return kExitError;
    const LetterIndex index(*words);
    const WordLookup lookup(*words, index);
    ReversalTest isReversalWord(*words, lookup);
    // The candidates are the set's words within a set, else the list's; the
    // reversal is looked up in the list either way.
    std::vector<std::string> set;
    if (arguments.withinPath) {
        WordSetRead read = readWordSet(*arguments.withinPath, streams.in);
        if (!read.ok()) {
            streams.err << "lettrix-find: " << read.error << '\n';
            return kExitError;
        }
        set = std::move(read.words);
    }
    QueryRun run(arguments, programDirectory, streams, &*words);
    if (!run.ready()) return kExitError;
    const auto consider = [&](std::string_view word) {
        // The reversal lookup runs only for words that already pass the criteria.
        if (run.accepts(word) && isReversalWord(word)) run.found(word);
    };
    if (arguments.withinPath) {
        for (const std::string& word : set)
            consider(word);
    } else {
        // The list is numbered from 1 through count().
        for (int i = 1; i <= words->count(); ++i)
            consider((*words)[i]);
    }
    return run.finish(true);
}

int runHistogram(const FindArguments& arguments, const std::filesystem::path& programDirectory,
                 FindStreams streams) {
    std::optional<QuerySource> source = QuerySource::open(arguments, programDirectory, streams);
    if (!source) return kExitError;
    QueryRun run(arguments, programDirectory, streams, nullptr);
    if (!run.ready()) return kExitError;
    LengthCounts counts;
    text::WordLetters letters(arguments.language);  // a length counts letters
    // A scan that fails part way returns before anything is printed, so counts from part of a list
    // are not shown.
    if (!source->scan(
            arguments.query.stretchLetter(),
            [&](std::string_view word) { return run.accepts(word); },
            [&](std::string_view word) { counts.add(letters.of(word)); }, streams.err))
        return kExitError;
    std::string text;
    for (const std::string& line : histogramLines(counts))
        (text += line) += '\n';
    streams.out << text;
    streams.out.flush();
    if (!streams.out) {
        streams.err << "lettrix-find: cannot write the output\n";
        return kExitError;
    }
    // Found even when no word was counted: the histogram itself is the result.
    return kExitFound;
}

}  // namespace lettrix::cli
