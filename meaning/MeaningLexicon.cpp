#include "MeaningLexicon.h"

namespace lettrix::meaning {

MeaningFiles meaningFilesIn(const std::filesystem::path& directory) {
    return {directory / "wordnet-glosses.txt", directory / "wordnet-synsets.bin"};
}

const GlossIndex* MeaningLexicon::glosses() {
    if (!glosses_) {
        const lexicon::WordNet* wordnet = lexicon_.wordnet();
        glosses_.emplace(wordnet ? GlossIndex::load(files_.glossIndex, *wordnet) : std::nullopt);
    }
    return *glosses_ ? &**glosses_ : nullptr;
}

const SynsetTable* MeaningLexicon::synsets() {
    // Without the table (a build without WordNet, or another WordNet) the
    // search reads the records it needs from the data files instead.
    if (!synsets_) {
        const lexicon::WordNet* wordnet = lexicon_.wordnet();
        synsets_.emplace(wordnet ? SynsetTable::load(files_.synsetTable, *wordnet) : std::nullopt);
    }
    return *synsets_ ? &**synsets_ : nullptr;
}

std::optional<RelatedWords> MeaningLexicon::related(std::string_view text) {
    const lexicon::WordNet* wordnet = lexicon_.wordnet();
    if (!wordnet) return std::nullopt;
    return MeaningSearch(*wordnet, glosses(), synsets()).related(text);
}

bool MeaningLexicon::searchesDefinitions() {
    return glosses() != nullptr;
}

}  // namespace lettrix::meaning
