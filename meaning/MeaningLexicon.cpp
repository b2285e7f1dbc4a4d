/*
 * Loads the files that the search by meaning reads at their first use and keeps each outcome, a
 * failed load included, so that none is tried twice. The search and the list of names take WordNet
 * from the lexicon, give nothing without it, and receive the loaded files as pointers that may be
 * null. Damage gathers meanwhile as flags and waiting lines, which the functions at the end hand
 * to the caller's function.
 */
#include "meaning/MeaningLexicon.h"

#include <utility>

#include "meaning/QuotedPath.h"
#include "meaning/WordNetNames.h"

namespace lettrix::meaning {

MeaningFiles meaningFilesIn(const std::filesystem::path& directory) {
    const bool installedWordNet =
        lexicon::defaultWordNetDirectory() == std::filesystem::path("/usr/share/wordnet");
    return {directory / "wordnet-glosses.txt", directory / "wordnet-synsets.bin",
            installedWordNet ? defaultThesaurusDirectory() : std::filesystem::path()};
}

const GlossIndex* MeaningLexicon::glosses() {
    // An empty outer optional means not tried yet, an empty inner one tried without success. A
    // first call without WordNet is remembered as a failure too.
    if (!glosses_) {
        const lexicon::WordNet* wordnet = lexicon_.wordnet();
        bool damaged = false;
        glosses_.emplace(wordnet ? GlossIndex::load(files_.glossIndex, *wordnet, damaged)
                                 : std::nullopt);
        glossesDamaged_ = damaged;
    }
    return *glosses_ ? &**glosses_ : nullptr;
}

const SynsetTable* MeaningLexicon::synsets() {
    // Without the table (a build without WordNet, or another WordNet) the
    // search reads the records it needs from the data files instead.
    if (!synsets_) {
        const lexicon::WordNet* wordnet = lexicon_.wordnet();
        bool damaged = false;
        synsets_.emplace(wordnet ? SynsetTable::load(files_.synsetTable, *wordnet, damaged)
                                 : std::nullopt);
        if (damaged)
            warnings_.push_back(quoted(files_.synsetTable) +
                                " is damaged; the search by meaning reads WordNet's own records "
                                "instead, which is slower");
    }
    return *synsets_ ? &**synsets_ : nullptr;
}

const Thesaurus* MeaningLexicon::thesaurus() {
    if (!thesaurus_) {
        ThesaurusLoad load = Thesaurus::load(files_.thesaurus);
        if (!load.damage.empty())
            warnings_.push_back(load.damage +
                                "; the search by meaning goes on without the thesaurus");
        thesaurus_.emplace(std::move(load.thesaurus));
    }
    return *thesaurus_ ? &**thesaurus_ : nullptr;
}

std::optional<RelatedWords> MeaningLexicon::related(std::string_view text) {
    const lexicon::WordNet* wordnet = lexicon_.wordnet();
    if (!wordnet) return std::nullopt;
    return MeaningSearch(*wordnet, glosses(), synsets(), thesaurus()).related(text);
}

std::vector<lexicon::Phrase> MeaningLexicon::names(bool manyWords) {
    const lexicon::WordNet* wordnet = lexicon_.wordnet();
    if (!wordnet) return {};
    return wordNetNames(*wordnet, synsets(), manyWords);
}

bool MeaningLexicon::searchesDefinitions() {
    return glosses() != nullptr;
}

bool MeaningLexicon::glossIndexDamaged() {
    // A loaded index answers for itself, since a search can note damage in it after loading; the
    // flag serves only when no index was loaded. The call to glosses() comes first because it may
    // be what sets that flag.
    return glosses() ? (*glosses_)->damaged() : glossesDamaged_;
}

std::vector<std::string> MeaningLexicon::takeWarnings() {
    // Calling synsets() may itself load the table and queue a line about it, which then goes out
    // with this call. It also makes the dereference after it valid.
    if (synsets() && (*synsets_)->damaged() && !synsetsTold_) {
        synsetsTold_ = true;
        warnings_.push_back(quoted(files_.synsetTable) +
                            " is damaged; the search by meaning reads WordNet's own records "
                            "where it is");
    }
    if (glossIndexDamaged() && !glossesTold_) {
        glossesTold_ = true;
        warnings_.push_back(quoted(files_.glossIndex) +
                            " is damaged; the search by meaning follows WordNet's links but "
                            "does not search its definitions");
    }
    // The list is left empty, so the next call returns only newer lines.
    return std::exchange(warnings_, {});
}

void tellDamage(MeaningLexicon& meanings, const DamageWarning& warn) {
    for (const std::string& warning : meanings.takeWarnings())
        warn("warning: " + warning);
}

std::vector<lexicon::Phrase> openNames(MeaningLexicon& meanings, bool manyWords,
                                       const DamageWarning& warn) {
    std::vector<lexicon::Phrase> names = meanings.names(manyWords);
    // Told after the names are read, so that damage met while reading them is reported by this
    // same call.
    tellDamage(meanings, warn);
    return names;
}

}  // namespace lettrix::meaning
