/*
 * Looks up a word's commonness level and definition, loading each source the first time it is
 * asked for and keeping it for later calls.
 */
#include "WordAnnotations.h"

#include "DefinitionText.h"

namespace lettrix::cli {

const lexicon::CommonnessLevels& WordAnnotations::levels() {
    if (!levels_) {
        lexicon::CommonnessLoad load = lexicon::loadCommonness(commonnessFile_);
        if (!load.ok())
            err_ << "lettrix-find: warning: " << load.error << "; every word counts as level "
                 << lexicon::kUnlistedLevel << '\n';
        // Stored even after a failed load, so the warning is not repeated.
        levels_ = std::move(load.levels);
    }
    return *levels_;
}

std::string WordAnnotations::definitionOf(std::string_view word) {
    // The flag is needed because a null `wordNet_` can also mean that opening failed.
    if (!wordNetTried_) {
        wordNetTried_ = true;
        lexicon::WordNetOpen open = lexicon::WordNet::open(wordNetDirectory_);
        if (!open.wordnet)
            err_ << "lettrix-find: warning: " << open.error << "; no definitions are shown\n";
        wordNet_ = std::move(open.wordnet);
    }
    return wordNet_ ? lexicon::definitionLine(wordNet_->define(word)) : std::string();
}

}  // namespace lettrix::cli
