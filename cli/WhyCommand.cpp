#include "WhyCommand.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "LetterIndex.h"
#include "Lexicon.h"
#include "LineWriter.h"
#include "QueryExplainer.h"
#include "ScanChoice.h"
#include "SourceCriteria.h"
#include "WordSet.h"

namespace lettrix::cli {
namespace {

constexpr const char* kProgram = "lettrix-find: ";

// The words a query reads, loaded whole: one word, or each word once, is
// asked of every criterion, which a scan of the file block by block cannot
// answer for a word outside the stretch it reads.
struct Words {
    std::vector<std::string> set;  // --within
    std::optional<WordList> list;
};

std::optional<Words> readWords(const FindArguments& arguments,
                               const std::filesystem::path& programDirectory, FindStreams streams) {
    Words words;
    if (arguments.withinPath) {
        WordSetRead read = readWordSet(*arguments.withinPath, streams.in);
        if (!read.ok()) {
            streams.err << kProgram << read.error << '\n';
            return std::nullopt;
        }
        words.set = std::move(read.words);
        return words;
    }
    words.list = readWordListFor(arguments, programDirectory, streams);
    if (!words.list) return std::nullopt;
    return words;
}

explain::WordSource sourceOf(const FindArguments& arguments, const Words& words,
                             lexicon::Lexicon& lexicon) {
    if (!words.list) {
        const auto inSet = [&set = words.set](std::string_view word) {
            return std::find(set.begin(), set.end(), word) != set.end();
        };
        return {"the set of --within", inSet, {}, {}};
    }
    const query::CompiledQuery& query = arguments.query;
    const ScanRange range = chooseScan(query.grid().slots, query.prepared().options,
                                       LetterIndex(*words.list), words.list->count(), 0);
    return explain::wordListSource(*words.list, range, query.stretchLetter(),
                                   [&lexicon](std::string_view word) {
                                       return lexicon.wordnet() && !lexicon.define(word).empty();
                                   });
}

// The explainer of the query with its source, or nothing after an error line.
struct Explaining {
    Words words;
    explain::Explainer explainer;
};

std::optional<Explaining> explaining(const FindArguments& arguments,
                                     const std::filesystem::path& programDirectory,
                                     lexicon::Lexicon& lexicon, FindStreams streams) {
    if (!arguments.hasCriterion()) {
        streams.err << "You must enter a search criteria first\n";
        return std::nullopt;
    }
    std::optional<Words> words = readWords(arguments, programDirectory, streams);
    if (!words) return std::nullopt;
    Explaining result{std::move(*words), explain::queryExplainer(arguments.query, [&](auto word) {
                          return lexicon.levelOf(word);
                      })};
    result.explainer.add(explain::sourceCriterion(sourceOf(arguments, result.words, lexicon)));
    return result;
}

lexicon::Lexicon lexiconFor(const std::filesystem::path& programDirectory, std::ostream& err) {
    return lexicon::Lexicon(programDirectory / "commonness.txt", lexicon::defaultWordNetDirectory(),
                            [&err](lexicon::LexiconPart, const std::string& error) {
                                err << kProgram << "warning: " << error << '\n';
                            });
}

}  // namespace

int runWhy(const FindArguments& arguments, const std::filesystem::path& programDirectory,
           FindStreams streams) {
    lexicon::Lexicon lexicon = lexiconFor(programDirectory, streams.err);
    std::optional<Explaining> run = explaining(arguments, programDirectory, lexicon, streams);
    if (!run) return kExitError;
    const std::string& word = arguments.why;
    const explain::Explanation explanation = run->explainer.explain(word);
    streams.out << explanation.text(word) << std::flush;
    if (!streams.out) {
        streams.err << kProgram << "cannot write the output\n";
        return kExitError;
    }
    return explanation.fits ? kExitFound : kExitNoneFound;
}

int runNear(const FindArguments& arguments, const std::filesystem::path& programDirectory,
            FindStreams streams) {
    lexicon::Lexicon lexicon = lexiconFor(programDirectory, streams.err);
    std::optional<Explaining> run = explaining(arguments, programDirectory, lexicon, streams);
    if (!run) return kExitError;
    LineWriter writer(streams.out);
    std::size_t count = 0;
    const auto tell = [&](std::string_view word) {
        const std::optional<explain::NearMiss> miss = run->explainer.nearMiss(word);
        if (!miss) return;
        ++count;
        writer.append(word);
        writer.append('\t');
        writer.append(miss->criterion.empty() ? miss->failure
                                              : miss->criterion + ": " + miss->failure);
        writer.endLine();
    };
    if (run->words.list)
        for (int i = 1; i <= run->words.list->count(); ++i)
            tell((*run->words.list)[i]);
    for (const std::string& word : run->words.set)
        tell(word);
    if (!writer.finish()) {
        streams.err << kProgram << "cannot write the output\n";
        return kExitError;
    }
    return count == 0 ? kExitNoneFound : kExitFound;
}

}  // namespace lettrix::cli
