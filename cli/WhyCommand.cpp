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
#include "text/Fold.h"

namespace lettrix::cli {
namespace {

constexpr const char* kProgram = "lettrix-find: ";

// The words a query reads are loaded whole: one word, or each word once, is
// asked of every criterion, which a scan of the file block by block cannot
// answer for a word outside the stretch it reads.
explain::WordSource sourceOf(const FindArguments& arguments, const LoadedWords& words,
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
    // Without the database nothing is said of WordNet.
    explain::WordTest knownToWordNet;
    if (lexicon.wordnet())
        knownToWordNet = [&lexicon](std::string_view word) {
            return !lexicon.define(word).empty();
        };
    return explain::wordListSource(*words.list, range, query.stretchLetter(),
                                   std::move(knownToWordNet));
}

// The words of a query that has a criterion, or nothing after an error line.
std::optional<LoadedWords> wordsToExplain(const FindArguments& arguments,
                                          const std::filesystem::path& programDirectory,
                                          FindStreams streams) {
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

namespace {

// The query's criteria with `source` as the words it reads.
explain::Explainer explainerOver(const FindArguments& arguments, explain::WordSource source,
                                 lexicon::Lexicon& lexicon) {
    explain::Explainer explainer = explain::queryExplainer(
        arguments.query, [&lexicon](std::string_view word) { return lexicon.levelOf(word); });
    explainer.add(explain::sourceCriterion(std::move(source)));
    return explainer;
}

// Says whether the word fits: the criteria are asked of its letters, the
// answer names it as spelled.
int tellWhy(const explain::Explainer& explainer, const FindArguments& arguments,
            FindStreams streams) {
    const std::string& word = arguments.why;
    const explain::Explanation explanation =
        explainer.explain(text::lettersOf(word, arguments.language));
    streams.out << explanation.text(word) << std::flush;
    if (!streams.out) {
        streams.err << kProgram << "cannot write the output\n";
        return kExitError;
    }
    return explanation.fits ? kExitFound : kExitNoneFound;
}

// Lists the words that fail one criterion, each as spelled.
class NearList {
  public:
    NearList(const explain::Explainer& explainer, const text::Language& language,
             text::Encoding encoding, std::ostream& out)
        : explainer_(explainer), letters_(language, encoding), writer_(out) {}

    void tell(std::string_view word) {
        const std::optional<explain::NearMiss> miss = explainer_.nearMiss(letters_.of(word));
        if (!miss) return;
        ++count_;
        writer_.append(word);
        writer_.append('\t');
        writer_.append(miss->criterion.empty() ? miss->failure
                                               : miss->criterion + ": " + miss->failure);
        writer_.endLine();
    }
    int finish(std::ostream& err) {
        if (!writer_.finish()) {
            err << kProgram << "cannot write the output\n";
            return kExitError;
        }
        return count_ == 0 ? kExitNoneFound : kExitFound;
    }

  private:
    const explain::Explainer& explainer_;
    text::WordLetters letters_;
    LineWriter writer_;
    std::size_t count_ = 0;
};

}  // namespace

int runWhy(const FindArguments& arguments, const std::filesystem::path& programDirectory,
           FindStreams streams) {
    if (!arguments.language.english()) {
        if (!arguments.hasCriterion()) {
            streams.err << noCriterionLine() << '\n';
            return kExitError;
        }
        const std::optional<SpelledWords> words = readSpelledWords(arguments, streams);
        if (!words) return kExitError;
        lexicon::Lexicon lexicon = lexiconFor(programDirectory, streams.err);
        return tellWhy(
            explainerOver(arguments, words->sourceFor(arguments, arguments.why), lexicon),
            arguments, streams);
    }
    const std::optional<LoadedWords> words = wordsToExplain(arguments, programDirectory, streams);
    if (!words) return kExitError;
    lexicon::Lexicon lexicon = lexiconFor(programDirectory, streams.err);
    return tellWhy(explainerOver(arguments, sourceOf(arguments, *words, lexicon), lexicon),
                   arguments, streams);
}

int runNear(const FindArguments& arguments, const std::filesystem::path& programDirectory,
            FindStreams streams) {
    if (!arguments.language.english()) {
        if (!arguments.hasCriterion()) {
            streams.err << noCriterionLine() << '\n';
            return kExitError;
        }
        const std::optional<SpelledWords> words = readSpelledWords(arguments, streams);
        if (!words) return kExitError;
        lexicon::Lexicon lexicon = lexiconFor(programDirectory, streams.err);
        // Every word it lists is one of the list's.
        const explain::Explainer explainer = explainerOver(
            arguments, {"the word list", [](std::string_view) { return true; }, {}, {}}, lexicon);
        NearList near(explainer, arguments.language, words->encoding, streams.out);
        for (const std::string& word : words->spellings)
            near.tell(word);
        return near.finish(streams.err);
    }
    const std::optional<LoadedWords> words = wordsToExplain(arguments, programDirectory, streams);
    if (!words) return kExitError;
    lexicon::Lexicon lexicon = lexiconFor(programDirectory, streams.err);
    const explain::Explainer explainer =
        explainerOver(arguments, sourceOf(arguments, *words, lexicon), lexicon);
    NearList near(explainer, arguments.language, text::Encoding::Utf8, streams.out);
    if (words->list)
        for (int i = 1; i <= words->list->count(); ++i)
            near.tell((*words->list)[i]);
    for (const std::string& word : words->set)
        near.tell(word);
    return near.finish(streams.err);
}

}  // namespace lettrix::cli
