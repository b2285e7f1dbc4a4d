/*
 * Answers --why and --near for words kept as they are spelled. The words are read first, from the
 * set of --within or else the list, and their encoding is settled over all of them. Then an
 * explainer is built from the query's criteria plus one for the source, and it is asked about a
 * word's letters while the output names the spelling. The lexicon must outlive the explainer,
 * whose level test holds a reference to it.
 */
#include "SpelledWords.h"

#include <algorithm>

#include "Lexicon.h"
#include "LineWriter.h"
#include "QueryExplainer.h"
#include "StreamText.h"
#include "WordBlockReader.h"
#include "WordFields.h"
#include "WordListLoader.h"
#include "WordSet.h"
#include "text/Fold.h"

namespace lettrix::cli {
namespace {

constexpr const char* kProgram = "lettrix-find: ";

// Appends to `words` as it reads, so after a failure part way through a file the words read before
// it remain there; a caller must go by the result.
bool readList(const std::string& path, FindStreams streams, std::vector<std::string>& words) {
    const auto keep = [&words](std::string_view word) { words.emplace_back(word); };
    if (path == "-") {
        StreamTextRead read = readStreamText(streams.in, kMaxWordFileBytes);
        // A NUL byte refuses the text, but only when the read itself succeeded, so an earlier
        // error keeps its own reason.
        if (read.ok() && read.text.find('\0') != std::string::npos) read.error = kNulBytesReason;
        if (!read.ok()) {
            streams.err << kProgram
                        << "Cannot read the word list from standard input: " << read.error << '\n';
            return false;
        }
        forEachWord(read.text, keep);
        return true;
    }
    WordBlocksOpen open = openWordBlocks(path);
    if (!open.ok()) {
        streams.err << kProgram << open.error << '\n';
        return false;
    }
    // An empty block means the end or a failure alike; only error(), asked after the loop, tells
    // them apart.
    for (std::string_view block = open.file.next(); !block.empty(); block = open.file.next())
        forEachWord(block, keep);
    if (open.file.error().empty()) return true;
    streams.err << kProgram << open.file.error() << '\n';
    return false;
}

// The query's criteria with `source` as the words it reads.
explain::Explainer explainerOver(const FindArguments& arguments, explain::WordSource source,
                                 lexicon::Lexicon& lexicon) {
    explain::Explainer explainer = explain::queryExplainer(
        arguments.query, [&lexicon](std::string_view word) { return lexicon.levelOf(word); });
    explainer.add(explain::sourceCriterion(std::move(source)));
    return explainer;
}

lexicon::Lexicon lexiconFor(const std::filesystem::path& programDirectory, std::ostream& err) {
    return lexicon::Lexicon(programDirectory / "commonness.txt", lexicon::defaultWordNetDirectory(),
                            [&err](lexicon::LexiconPart, const std::string& error) {
                                err << kProgram << "warning: " << error << '\n';
                            });
}

// The words of a query that has a criterion, or nothing after an error line.
std::optional<SpelledWords> wordsToExplain(const FindArguments& arguments, FindStreams streams) {
    if (arguments.hasCriterion()) return readSpelledWords(arguments, streams);
    streams.err << noCriterionLine() << '\n';
    return std::nullopt;
}

// Call it after a flush: output still in the buffer has not had its chance to fail.
bool written(std::ostream& out, std::ostream& err) {
    if (out) return true;
    err << kProgram << "cannot write the output\n";
    return false;
}

}  // namespace

int runSpelledWhy(const FindArguments& arguments, const std::filesystem::path& programDirectory,
                  FindStreams streams) {
    const std::optional<SpelledWords> words = wordsToExplain(arguments, streams);
    if (!words) return kExitError;
    lexicon::Lexicon lexicon = lexiconFor(programDirectory, streams.err);
    const explain::Explainer explainer =
        explainerOver(arguments, words->sourceFor(arguments, arguments.why), lexicon);
    const std::string& word = arguments.why;
    const explain::Explanation explanation =
        explainer.explain(text::lettersOf(word, arguments.language));
    streams.out << explanation.text(word) << std::flush;
    if (!written(streams.out, streams.err)) return kExitError;
    return explanation.fits ? kExitFound : kExitNoneFound;
}

int runSpelledNear(const FindArguments& arguments, const std::filesystem::path& programDirectory,
                   FindStreams streams) {
    const std::optional<SpelledWords> words = wordsToExplain(arguments, streams);
    if (!words) return kExitError;
    lexicon::Lexicon lexicon = lexiconFor(programDirectory, streams.err);
    // Every word it lists is one of the list's.
    const explain::Explainer explainer = explainerOver(
        arguments, {"the word list", [](std::string_view) { return true; }, {}, {}}, lexicon);
    // Letters are read in the encoding settled for the whole list, not one guessed word by word.
    text::WordLetters letters(arguments.language, words->encoding);
    LineWriter writer(streams.out);
    std::size_t count = 0;
    for (const std::string& word : words->spellings) {
        const std::optional<explain::NearMiss> miss = explainer.nearMiss(letters.of(word));
        if (!miss) continue;
        ++count;
        writer.append(word);
        writer.append('\t');
        // A miss without a criterion name prints its failure alone; otherwise the line reads word,
        // tab, criterion, colon, failure.
        writer.append(miss->criterion.empty() ? miss->failure
                                              : miss->criterion + ": " + miss->failure);
        writer.endLine();
    }
    // The exit status waits for finish(), so a failed write gives the error status even when words
    // were found.
    if (!writer.finish()) {
        streams.err << kProgram << "cannot write the output\n";
        return kExitError;
    }
    return count == 0 ? kExitNoneFound : kExitFound;
}

std::optional<SpelledWords> readSpelledWords(const FindArguments& arguments, FindStreams streams) {
    SpelledWords words;
    if (arguments.withinPath) {
        WordSetRead read = readWordSet(*arguments.withinPath, streams.in);
        if (!read.ok()) {
            streams.err << kProgram << read.error << '\n';
            return std::nullopt;
        }
        words.spellings = std::move(read.words);
    } else if (!arguments.wordsPath || !readList(*arguments.wordsPath, streams, words.spellings)) {
        return std::nullopt;
    }
    // One spelling that is not valid UTF-8 makes the whole list Latin-1: given `cote` and a `côte`
    // whose ô is the single byte F4, both are read as Latin-1. An empty list counts as UTF-8, as
    // all_of holds for no words.
    const bool utf8 = std::all_of(words.spellings.begin(), words.spellings.end(),
                                  [](const std::string& word) { return text::isUtf8(word); });
    words.encoding = utf8 ? text::Encoding::Utf8 : text::Encoding::Latin1;
    return words;
}

explain::WordSource SpelledWords::sourceFor(const FindArguments& arguments,
                                            const std::string& spelling) const {
    // Settled here once, by comparing bytes, and the test then ignores the word it is given,
    // because the explainer is asked about letters, in which côte and côté are alike. With only
    // côte in the list, asking for côté gives false.
    const bool held = std::find(spellings.begin(), spellings.end(), spelling) != spellings.end();
    return {arguments.withinPath ? "the set of --within" : "the word list",
            [held](std::string_view) { return held; },
            {},
            {}};
}

}  // namespace lettrix::cli
