/*
 * Explains why one word fits a query or not, and lists the words that miss it by a single
 * criterion. A language other than English is handed to the spelled-word commands at once.
 * Otherwise the list or set is loaded, a lexicon opened, and an explainer built from the query's
 * criteria plus one for the source of the words. That explainer refers to both the loaded words
 * and the lexicon, so the two are created before it and must outlive it.
 */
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
#include "SpelledWords.h"
#include "WordSet.h"

namespace lettrix::cli {
namespace {

constexpr const char* kProgram = "lettrix-find: ";

// The words a query reads are loaded whole: one word, or each word once, is
// asked of every criterion, which a scan of the file block by block cannot
// answer for a word outside the stretch it reads.
explain::WordSource sourceOf(const FindArguments& arguments, const LoadedWords& words,
                             lexicon::Lexicon& lexicon) {
    // No list means the query reads a set, and then being in the set is the whole test: a linear
    // search, with the set held by reference.
    if (!words.list) {
        const auto inSet = [&set = words.set](std::string_view word) {
            return std::find(set.begin(), set.end(), word) != set.end();
        };
        return {"the set of --within", inSet, {}, {}};
    }
    const query::CompiledQuery& query = arguments.query;
    // The range chosen for this query goes to the source along with the whole list, so a word can
    // be judged against the stretch as well as the list.
    const ScanRange range = chooseScan(query.grid().slots, query.prepared().options,
                                       LetterIndex(*words.list), words.list->count(), 0);
    // Without the database nothing is said of WordNet.
    explain::WordTest knownToWordNet;
    // A word is known when define() has something for it; without a database the function stays
    // empty and must not be called.
    if (lexicon.wordnet())
        knownToWordNet = [&lexicon](std::string_view word) {
            return !lexicon.define(word).empty();
        };
    return explain::wordListSource(*words.list, range, query.stretchLetter(),
                                   std::move(knownToWordNet));
}

// The query's criteria and where its words come from. The explainer keeps
// references into `words`, which must stay where they are while it is used.
explain::Explainer explainerFor(const FindArguments& arguments, const LoadedWords& words,
                                lexicon::Lexicon& lexicon) {
    explain::Explainer explainer = explain::queryExplainer(
        arguments.query, [&lexicon](std::string_view word) { return lexicon.levelOf(word); });
    explainer.add(explain::sourceCriterion(sourceOf(arguments, words, lexicon)));
    return explainer;
}

// The words of a query that has a criterion, or nothing after an error line.
std::optional<LoadedWords> wordsToExplain(const FindArguments& arguments,
                                          const std::filesystem::path& programDirectory,
                                          FindStreams streams) {
    // Checked before any word is read, so a query with no criterion costs no loading.
    if (!arguments.hasCriterion()) {
        streams.err << noCriterionLine() << '\n';
        return std::nullopt;
    }
    return readLoadedWords(arguments, programDirectory, streams);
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
    // Decided before anything is loaded, because runSpelledWhy reads the words itself, possibly
    // from standard input, which cannot be read twice.
    if (!arguments.language.english()) return runSpelledWhy(arguments, programDirectory, streams);
    const std::optional<LoadedWords> words = wordsToExplain(arguments, programDirectory, streams);
    if (!words) return kExitError;
    lexicon::Lexicon lexicon = lexiconFor(programDirectory, streams.err);
    const explain::Explainer explainer = explainerFor(arguments, *words, lexicon);
    const std::string& word = arguments.why;
    const explain::Explanation explanation = explainer.explain(word);
    streams.out << explanation.text(word) << std::flush;
    // The flush above comes first, so a write error that the buffer would have hidden shows here.
    if (!streams.out) {
        streams.err << kProgram << "cannot write the output\n";
        return kExitError;
    }
    return explanation.fits ? kExitFound : kExitNoneFound;
}

int runNear(const FindArguments& arguments, const std::filesystem::path& programDirectory,
            FindStreams streams) {
    if (!arguments.language.english()) return runSpelledNear(arguments, programDirectory, streams);
    const std::optional<LoadedWords> words = wordsToExplain(arguments, programDirectory, streams);
    if (!words) return kExitError;
    lexicon::Lexicon lexicon = lexiconFor(programDirectory, streams.err);
    const explain::Explainer explainer = explainerFor(arguments, *words, lexicon);
    LineWriter writer(streams.out);
    std::size_t count = 0;
    const auto tell = [&](std::string_view word) {
        // Words that fit, like words failing two or more criteria, give no near miss and print
        // nothing.
        const std::optional<explain::NearMiss> miss = explainer.nearMiss(word);
        if (!miss) return;
        ++count;
        writer.append(word);
        writer.append('\t');
        writer.append(miss->criterion.empty() ? miss->failure
                                              : miss->criterion + ": " + miss->failure);
        writer.endLine();
    };
    // Numbers in the list start at 1.
    if (words->list)
        for (int i = 1; i <= words->list->count(); ++i)
            tell((*words->list)[i]);
    // Needs no else: the loop adds nothing when the set is empty.
    for (const std::string& word : words->set)
        tell(word);
    if (!writer.finish()) {
        streams.err << kProgram << "cannot write the output\n";
        return kExitError;
    }
    return count == 0 ? kExitNoneFound : kExitFound;
}

}  // namespace lettrix::cli
