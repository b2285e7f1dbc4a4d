#include "MeaningLexicon.h"

namespace lettrix::meaning {

const GlossIndex* MeaningLexicon::glosses() {
    if (!glosses_) {
        const lexicon::WordNet* wordnet = lexicon_.wordnet();
        glosses_.emplace(wordnet ? GlossIndex::load(glossIndexFile_, *wordnet) : std::nullopt);
    }
    return *glosses_ ? &**glosses_ : nullptr;
}

std::optional<RelatedWords> MeaningLexicon::related(std::string_view text) {
    const lexicon::WordNet* wordnet = lexicon_.wordnet();
    if (!wordnet) return std::nullopt;
    return MeaningSearch(*wordnet, glosses()).related(text);
}

bool MeaningLexicon::searchesDefinitions() {
    return glosses() != nullptr;
}

}  // namespace lettrix::meaning
