/*
 * Runs a search for phrases made from the letters of an anagram. The word list is loaded and
 * thinned by --common, the search collects the phrases that pass the filter, and they are then
 * sorted and printed or counted. The words, and later the phrases, are handled as views, so the
 * strings behind them must stay alive and unmoved while the views are used.
 */
#include "PhraseCommand.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GameColumns.h"
#include "Lexicon.h"
#include "LineWriter.h"
#include "PhraseAnagrams.h"
#include "PhraseProgress.h"
#include "QueryFilter.h"
#include "WordSet.h"

namespace lettrix::cli {
namespace {

// The same text as kVoice in Output.h; the two must stay alike.
constexpr const char* kProgram = "lettrix-find: ";

// What a phrase as written must pass besides its letters: the patterns and
// every tile rule but the anagram that gives the letters. Each was checked
// when the arguments were read.
query::QueryFilter phraseFilter(const FindArguments& arguments) {
    query::QueryFilter filter;
    for (const std::string& text : arguments.patterns)
        if (query::PatternCompile compile = query::Pattern::compile(text); compile.ok())
            filter.add(std::move(*compile.pattern));
    // The anagram is left out because phraseRequest gives its letters to the search itself.
    for (const TileArgument& tiles : arguments.tiles)
        if (tiles.rule != query::TileRule::Anagram)
            if (query::TilesParse parse = query::LetterTiles::parse(tiles.rule, tiles.letters);
                parse.ok())
                filter.add(std::move(*parse.tiles));
    return filter;
}

query::PhraseRequest phraseRequest(const FindArguments& arguments) {
    query::PhraseRequest request;
    // The letters go in as typed, without folding for a language: languageError turns down phrases
    // in any language but English.
    for (const TileArgument& tiles : arguments.tiles)
        if (tiles.rule == query::TileRule::Anagram) request.tiles = tiles.letters;
    // Zero stands for no word count given.
    request.wordCount = arguments.phraseWords.value_or(0);
    request.enumeration = arguments.enumeration;
    request.maxResults = arguments.maxResults.value_or(FindArguments::kMaxResults);
    request.minWordLetters = arguments.minWordLetters;
    request.mustHold = arguments.mustHold;
    return request;
}

}  // namespace

int runPhrases(const FindArguments& arguments, const std::filesystem::path& programDirectory,
               FindStreams streams) {
    // Every word is read, so the list's order is of no concern.
    const std::optional<LoadedWords> loaded =
        readLoadedWords(arguments, programDirectory, streams, false);
    if (!loaded) return kExitError;
    // These views point into `loaded`, which therefore has to outlive the search. The vector is
    // not const because --common erases from it.
    std::vector<std::string_view> words = loaded->views();
    // Rates single words for --common here and whole phrases for the sort further down. With
    // --common 20 a word of level 20 stays and one of level 21 goes.
    lexicon::Lexicon lexicon(programDirectory / "commonness.txt",
                             lexicon::defaultWordNetDirectory(), lexiconWarnings(streams.err));
    // --common holds for every word of a phrase: the others never take part.
    if (const std::optional<int> limit = arguments.query.commonLimit())
        std::erase_if(words, [&](std::string_view word) { return lexicon.levelOf(word) > *limit; });

    const query::QueryFilter filter = phraseFilter(arguments);
    const GameColumns columns(arguments, nullptr);
    std::vector<std::string> phrases;
    query::PhraseOutcome outcome;
    {
        // The block ends the life of `progress` before any error or result is written. The
        // checkpoint holds it by reference, so it has to last through the search.
        PhraseProgress progress(streams.err);
        query::PhraseRequest request = phraseRequest(arguments);
        request.checkpoint = [&](double share) { return progress(share); };
        // The first callback decides whether a phrase counts, the second keeps a copy of it, since
        // the phrase arrives as a mere view.
        outcome = query::findPhraseAnagrams(
            request, words, [&](std::string_view phrase) { return filter.matches(phrase); },
            [&](std::string_view phrase) { phrases.emplace_back(phrase); });
    }
    if (!outcome.ok()) {
        streams.err << kProgram << outcome.error << '\n';
        return kExitError;
    }

    // Taken only once the search is over: while `phrases` still grew, its strings could move and
    // leave these views dangling.
    std::vector<std::string_view> shown(phrases.begin(), phrases.end());
    query::sortWords(
        shown, arguments.query.order(),
        [&](std::string_view phrase) { return lexicon.levelOf(phrase); },
        [&](std::string_view phrase) { return columns.scoreOf(phrase); });
    LineWriter writer(streams.out);
    // The count is of the phrases kept, so it is cut short too when the search stopped early.
    if (arguments.countOnly) {
        writer.append(std::to_string(shown.size()));
        writer.endLine();
    } else {
        for (const std::string_view phrase : shown) {
            writer.append(phrase);
            columns.append(phrase, writer);
            writer.endLine();
        }
    }
    // Checked before the notes below, so a failed write is reported alone and gives status 2.
    if (!writer.finish()) {
        streams.err << kProgram << "cannot write the output\n";
        return kExitError;
    }
    // Stopping early is no error: the phrases found so far are already printed, and the status
    // depends only on whether there were any.
    if (outcome.interrupted)
        streams.err << kProgram << "stopped by Ctrl+C after " << outcome.found << " phrases\n";
    if (outcome.limitReached)
        streams.err << kProgram << "stopped after " << outcome.found
                    << " phrases (--max-results); there are more\n";
    return shown.empty() ? kExitNoneFound : kExitFound;
}

}  // namespace lettrix::cli
