/*
 * Turns parsed lettrix-find arguments into a run and an exit status. The entry point parses,
 * answers help and version itself, and otherwise picks a command by mode. A command opens a
 * session through one shared function, which refuses a query without criteria, then lets the
 * session produce words and writes them to the output stream. Messages go to the error stream. A
 * command that completes ends in the same helper, so the session's warnings come after its results
 * and the status follows from whether the output was written and how much was found.
 */
#include "cli/Commands.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "explain/Explainer.h"
#include "print/LineWriter.h"
#include "print/PhraseProgress.h"
#include "query/QueryPhrases.h"
#include "session/FoundOrder.h"
#include "text/Fold.h"
#include "tools/LengthHistogram.h"
#include "wordplay/ClueAnswers.h"

namespace lettrix::cli {
namespace {

constexpr const char* kNoCriterion =
    "nothing to search for: give a PATTERN, --slot, --length, --anagram, --rack, --with, "
    "--without, --only, --most, --common, --means, --enum or --within";

// Copies the parsed arguments into the request a session is built from. `wholeList` and `scanned`
// are the command's own choice, not the user's, which is why they come in separately.
session::SessionRequest requestOf(const FindArguments& a, bool wholeList, bool scanned) {
    // Worked out once here from the meaning, sort and wordplay arguments, and handed on as the
    // last of the columns. Those are filled by position, so their order must match the declaration
    // of the type.
    const bool ranked =
        session::ranksFound({a.means.has_value(), a.meaningOrder, a.sortGiven, a.wordplay.ranks()});
    return {.query = a.query,
            .means = a.means,
            .wordplay = a.wordplay,
            .language = a.language,
            .wholeList = wholeList,
            .scanned = scanned,
            .letterWords = a.showHooks || a.mode == FindMode::Reversals,
            .showHooks = a.showHooks,
            .showLetters = a.showLetters,
            .showScore = a.showScore,
            .showBlanks = a.showBlanks,
            .columns = {a.countOnly, a.showLevels, a.define, {}, a.showRelation, ranked},
            .listPath =
                a.wordsPath ? std::optional<std::filesystem::path>(*a.wordsPath) : std::nullopt};
}

// Says the session's warnings, once each; the status of an output that was
// or was not written.
int finish(session::QuerySession& session, bool written, std::size_t found, std::ostream& err) {
    session.warn();
    return statusOf(written, found, err);
}

// The run's status once its words are all given to `output`.
int finished(session::QuerySession& session, print::FoundOutput& output, std::ostream& err) {
    // The output is finished before the warnings are said and before the status is taken, so a
    // failure that shows only when the last words are written still counts.
    const bool written = output.finish();
    return finish(session, written, output.count(), err);
}

// Gives each phrase to the output as the session finds it, while a progress display runs on the
// error stream. Being interrupted or reaching the limit is not an error: the phrases found so far
// are kept, a line says why the search ended, and the status comes from their count. Only an
// outcome with an error returns early.
int runPhraseAnagrams(const FindArguments& arguments, const std::filesystem::path& programDirectory,
                      FindStreams streams) {
    const auto session =
        openSession(arguments, programDirectory, streams, !arguments.withinPath, false);
    if (!session) return kExitError;
    print::FoundOutput output = session->output(streams.out);
    query::PhraseOutcome outcome;
    {
        // The inner block ends the progress display before any later message is written to the
        // same error stream. What the display returns for each share is passed back to the search.
        print::PhraseProgress progress(streams.err, std::string(kVoice));
        outcome = session->findPhrases([&](std::string_view phrase) { output.add(phrase); },
                                       [&progress](double share) { return progress(share); });
    }
    if (!outcome.ok()) return failWith(streams.err, outcome.error);
    const bool written = output.finish();
    if (outcome.interrupted)
        say(streams.err, "stopped by Ctrl+C after " + std::to_string(outcome.found) + " phrases");
    if (outcome.limitReached)
        say(streams.err, "stopped after " + std::to_string(outcome.found) +
                             " phrases (--max-results); there are more");
    return finish(*session, written, output.count(), streams.err);
}

// --why and --near start alike: the session's words read whole (the list
// whole unless --within), the list's disorder warned of, then `body` over
// the query's words and their explainer.
template <typename Body>
int explaining(const FindArguments& arguments, const std::filesystem::path& programDirectory,
               FindStreams streams, Body&& body) {
    // The list is asked for whole only when no --within path is given, and the session is opened
    // as never scanned, since the words are taken from it directly.
    const auto session =
        openSession(arguments, programDirectory, streams, !arguments.withinPath, false);
    if (!session) return kExitError;
    session->source().warnOfDisorder();
    // The words and the explainer live in this frame, so the body may use them by reference but
    // must not keep them after it returns.
    const explain::QueryWords words = session->words();
    const explain::Explainer explainer = explain::explainerFor(session->query(), words);
    return body(*session, words, explainer);
}

// Each word one test away from fitting, with the test it fails.
int listNearMisses(session::QuerySession& session, const explain::QueryWords& words,
                   const explain::Explainer& explainer, FindStreams streams) {
    // A filter is enough to let a single test through, because the words are then already narrowed
    // by it. Without one, at least two tests are needed.
    if (explainer.nearMissParts() <= 1 && !explainer.hasFilter())
        return failWith(streams.err,
                        "--near needs two tests or more: with a single one, every word that "
                        "fails it would be listed (give another criterion, or ask --why WORD)");
    print::LineWriter writer(streams.out);
    std::size_t count = 0;
    // A word without a near miss is skipped and not counted, so the count equals the lines written
    // and decides the status.
    explain::forEachCandidate(session.query(), words, [&](std::string_view word) {
        const std::optional<explain::NearMiss> miss = explainer.nearMiss(word);
        if (!miss) return;
        ++count;
        writer.append(word);
        writer.append('\t');
        writer.append(miss->text());
        writer.endLine();
    });
    return finish(session, writer.finish(), count, streams.err);
}

}  // namespace

std::unique_ptr<session::QuerySession> openSession(const FindArguments& arguments,
                                                   const std::filesystem::path& programDirectory,
                                                   FindStreams streams, bool wholeList,
                                                   bool scanned) {
    // The tools list what fits, everything when nothing is asked.
    const bool tool =
        arguments.mode == FindMode::Reversals || arguments.mode == FindMode::Histogram;
    // Checked before the session is built, so a query that asks for nothing reads no word source.
    if (!tool && !arguments.hasCriterion()) {
        say(streams.err, kNoCriterion);
        return nullptr;
    }
    // The callback captures the stream itself, not the by-value `streams` parameter, because the
    // session keeps running after this function has returned.
    auto session = std::make_unique<session::QuerySession>(
        requestOf(arguments, wholeList, scanned), programDirectory, streams.in,
        [&err = streams.err](const std::string& line) { say(err, line); });
    // A session that is not ready is destroyed here, so callers only have to test for null.
    return session->ready() ? std::move(session) : nullptr;
}

int runFind(const FindArguments& arguments, const std::filesystem::path& programDirectory,
            FindStreams streams) {
    // Phrase anagrams are taken out first because they open their session with other settings. For
    // a plain search the whole list is asked for only when hooks are shown.
    if (arguments.query.source().phraseAnagrams)
        return runPhraseAnagrams(arguments, programDirectory, streams);
    const auto session = openSession(arguments, programDirectory, streams, arguments.showHooks);
    if (!session) return kExitError;
    print::FoundOutput output = session->output(streams.out);
    if (!session->findInto(output)) return kExitError;
    return finished(*session, output, streams.err);
}

int runWhy(const FindArguments& arguments, const std::filesystem::path& programDirectory,
           FindStreams streams) {
    return explaining(arguments, programDirectory, streams,
                      [&](session::QuerySession& session, const explain::QueryWords& words,
                          const explain::Explainer& explainer) {
                          // The word asked about is resolved by the session's query and words
                          // first, and the explanation and its text both use that resolved form.
                          const std::string word =
                              explain::wordAsked(session.query(), words, arguments.why);
                          const explain::Explanation explanation = explainer.explain(word);
                          streams.out << explanation.text(word) << std::flush;
                          // A fitting word is reported as one word found and any other as none,
                          // which gives the status its meaning. The flush above comes first, so
                          // that a failed write already shows in the stream's state.
                          return finish(session, static_cast<bool>(streams.out),
                                        explanation.fits ? 1 : 0, streams.err);
                      });
}

int runNear(const FindArguments& arguments, const std::filesystem::path& programDirectory,
            FindStreams streams) {
    return explaining(arguments, programDirectory, streams,
                      [&](session::QuerySession& session, const explain::QueryWords& words,
                          const explain::Explainer& explainer) {
                          return listNearMisses(session, words, explainer, streams);
                      });
}

int runReversals(const FindArguments& arguments, const std::filesystem::path& programDirectory,
                 FindStreams streams) {
    // The whole list is needed even when the words come from a smaller set, because a reversal has
    // to be a word of the list, not of the set.
    const auto session = openSession(arguments, programDirectory, streams, true, false);
    if (!session) return kExitError;
    print::FoundOutput output = session->output(streams.out);
    session->findReversals([&output](std::string_view word) { output.add(word); });
    return finished(*session, output, streams.err);
}

int runHistogram(const FindArguments& arguments, const std::filesystem::path& programDirectory,
                 FindStreams streams) {
    const auto session = openSession(arguments, programDirectory, streams, false);
    if (!session) return kExitError;
    LengthCounts counts;
    // Declared outside the callback so that one object serves all the words scanned.
    text::WordLetters letters(arguments.language);  // a length counts letters
    // A scan that fails returns before anything is printed, so no partial histogram appears.
    if (!session->scan([&](std::string_view word) { counts.add(letters.of(word)); }))
        return kExitError;
    std::string text;
    for (const std::string& line : histogramLines(counts))
        (text += line) += '\n';
    streams.out << text << std::flush;
    // The found count is fixed at 1: a histogram of no words is still an answer, not a search that
    // found nothing.
    return finish(*session, static_cast<bool>(streams.out), 1, streams.err);
}

int runCryptic(const FindArguments& arguments, const std::filesystem::path& programDirectory,
               FindStreams streams) {
    const auto session = openSession(arguments, programDirectory, streams, false);
    if (!session) return kExitError;
    // The clue is dereferenced without a test, so this command may run only when the arguments
    // hold one.
    const auto answers = session->answerClue(*arguments.wordplay.cryptic);
    if (!answers) return kExitError;
    const std::vector<wordplay::ClueAnswer>& found = *answers;
    constexpr std::size_t kShownAnswers = 10;
    // With 25 answers and no --max-results, 10 are shown; with --max-results 3, 3 are. A count
    // prints this capped number, so it would say 10 and not 25.
    const std::size_t shown = std::min(found.size(), arguments.maxResults.value_or(kShownAnswers));
    print::LineWriter writer(streams.out);
    for (std::size_t i = 0; i < shown && !arguments.countOnly; ++i) {
        writer.append(found[i].word);
        if (arguments.showRelation) {
            writer.append('\t');
            writer.append(found[i].reading());
        }
        writer.endLine();
    }
    if (arguments.countOnly) {
        writer.append(std::to_string(shown));
        writer.endLine();
    }
    return finish(*session, writer.finish(), shown, streams.err);
}

// Help and Version are answered before this is called and fall to the search only to complete the
// switch. With no default case, a compiler can warn when a new mode is not handled.
Command commandOf(FindMode mode) {
    switch (mode) {
        case FindMode::Why:
            return runWhy;
        case FindMode::Near:
            return runNear;
        case FindMode::Reversals:
            return runReversals;
        case FindMode::Histogram:
            return runHistogram;
        case FindMode::Cryptic:
            return runCryptic;
        case FindMode::Find:
        case FindMode::Help:
        case FindMode::Version:
            break;
    }
    return runFind;
}

int runLettrixFind(const std::vector<std::string>& args,
                   const std::filesystem::path& programDirectory, FindStreams streams,
                   std::string_view version) {
    const FindArgumentsResult parsed = parseFindArguments(args);
    if (!parsed.ok()) return failWith(streams.err, parsed.error + " (see lettrix-find --help)");
    // The usage and the version fail like any other output: with the reason.
    const auto printed = [&streams](std::string_view text) {
        // Flushed before the state is tested, since a buffered write may fail only then. The 1
        // stands for something found, so a successful print gives the status of success.
        streams.out << text << std::flush;
        return statusOf(static_cast<bool>(streams.out), 1, streams.err);
    };
    if (parsed.arguments.mode == FindMode::Help) return printed(findUsage());
    if (parsed.arguments.mode == FindMode::Version)
        return printed("lettrix-find " + std::string(version) + "\n");
    return commandOf(parsed.arguments.mode)(parsed.arguments, programDirectory, streams);
}

}  // namespace lettrix::cli
