/*
 * Builds a Lexicon on the commonness file beside the program and the default WordNet directory,
 * and answers questions about single words and phrases through it.
 */
#include "lexicon/ProgramLexicon.h"

#include "lexicon/WordNetPhrases.h"

namespace lettrix::lexicon {

Lexicon lexiconBeside(const std::filesystem::path& programDirectory, Lexicon::OnFailure onFailure) {
    return Lexicon(programDirectory / "commonness.txt", defaultWordNetDirectory(),
                   std::move(onFailure));
}

bool knownToWordNet(Lexicon& lexicon, std::string_view word) {
    return !lexicon.define(word).empty();
}

int spellingLevel(Lexicon& lexicon, std::string_view word) {
    const int level = lexicon.levelOf(word);
    // A listed level wins even for a phrase; only an unlisted word with a space or hyphen goes to
    // phraseLevel, with levelOf as its lookup.
    if (level != kUnlistedLevel || word.find_first_of(" -") == std::string_view::npos) return level;
    return phraseLevel(word, [&lexicon](std::string_view w) { return lexicon.levelOf(w); });
}

}  // namespace lettrix::lexicon
