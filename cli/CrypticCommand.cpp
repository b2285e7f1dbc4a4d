/*
 * Answers a cryptic clue from the words that meet the other criteria. The loaded words are first
 * narrowed to candidates, then the solver gets them together with callbacks for related words,
 * pronunciations and commonness levels, and its answers are printed in the order it returns them.
 * Unusable words or wordplay criteria end the run, while absent synonyms or pronunciations only
 * bring a warning.
 */
#include "CrypticCommand.h"

#include <string>
#include <vector>

#include "ClueSolver.h"
#include "ClueText.h"
#include "LineWriter.h"
#include "MeaningLexicon.h"
#include "WordplayCriteria.h"

namespace lettrix::cli {
namespace {

constexpr const char* kProgram = "lettrix-find: ";
// The answers shown unless --max-results says how many.
constexpr std::size_t kShownAnswers = 10;

// The single words of the list that fit every criterion but the clue.
std::vector<std::string> fittingWords(const FindArguments& arguments, const LoadedWords& words,
                                      lexicon::Lexicon& lexicon, const WordplayCriteria& wordplay) {
    std::vector<std::string> fitting;
    const auto levelOf = [&lexicon](std::string_view w) { return lexicon.levelOf(w); };
    for (const std::string_view word : words.views()) {
        if (arguments.enumeration && !arguments.enumeration->matches(word)) continue;
        if (!arguments.query.matches(word, levelOf) || !wordplay.accepts(word)) continue;
        // Keeps a word only if reducing it to letters drops nothing: one of eight characters that
        // comes back with seven is left out. The reduced form is what is stored, not the word as
        // listed.
        if (std::string letters = wordplay::lettersOf(word); letters.size() == word.size())
            fitting.push_back(std::move(letters));
    }
    return fitting;
}

}  // namespace

int runCryptic(const FindArguments& arguments, const std::filesystem::path& programDirectory,
               FindStreams streams) {
    // Refused before any file is read.
    if (!arguments.enumeration && arguments.patterns.empty()) {
        streams.err << kProgram
                    << "--cryptic needs the answer's --enum or a pattern of its crossing letters\n";
        return kExitError;
    }
    const std::optional<LoadedWords> words = readLoadedWords(arguments, programDirectory, streams);
    if (!words) return kExitError;
    std::optional<WordplayCriteria> wordplay =
        WordplayCriteria::prepare(arguments, programDirectory, streams);
    if (!wordplay) return kExitError;
    // Must outlive the meanings and the callbacks below, which refer to it.
    lexicon::Lexicon lexicon(programDirectory / "commonness.txt",
                             lexicon::defaultWordNetDirectory(), lexiconWarnings(streams.err));
    if (!lexicon.wordnet()) streams.err << kProgram << "warning: no synonyms without WordNet\n";
    const wordplay::CrypticWords answers(fittingWords(arguments, *words, lexicon, *wordplay));
    meaning::MeaningLexicon meanings(lexicon, meaning::meaningFilesIn(programDirectory));
    // A text without related words gives an empty set, so the solver need not tell the two apart.
    const auto related = [&meanings](std::string_view text) {
        return meanings.related(text).value_or(meaning::RelatedWords{});
    };
    // The pronouncing dictionary is read only for a clue that asks for a
    // homophone, and only for the words the clue's pieces are.
    const auto pronounce = [&streams](const std::vector<std::string>& wanted) {
        lexicon::PronunciationsRead read =
            lexicon::Pronunciations::read(lexicon::defaultPronunciationFile(), &wanted);
        if (!read.ok()) streams.err << missingPronunciationsLine(read.error) << '\n';
        // A failed read is reported, yet its result is still returned and the solving goes on. The
        // move is spelled out because a member of a local is not moved by a plain return.
        return std::move(read.pronunciations);
    };
    const auto levelOf = [&lexicon](std::string_view word) { return lexicon.levelOf(word); };
    const std::vector<wordplay::ClueAnswer> found =
        wordplay::solveClue(*arguments.wordplay.cryptic, {answers, related, pronounce, levelOf});
    // Caps the printed lines and the --count number alike: 4 answers give 4, 30 give 10 by
    // default.
    const std::size_t shown = std::min(found.size(), arguments.maxResults.value_or(kShownAnswers));
    LineWriter writer(streams.out);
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
    // Tested before the count, so a failed write is an error even when answers were found.
    if (!writer.finish()) {
        streams.err << kProgram << "cannot write the output\n";
        return kExitError;
    }
    return shown == 0 ? kExitNoneFound : kExitFound;
}

}  // namespace lettrix::cli
