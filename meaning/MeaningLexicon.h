#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/Lexicon.h"
#include "lexicon/WordNetPhrases.h"
#include "meaning/GlossIndex.h"
#include "meaning/MeaningSearch.h"
#include "meaning/SynsetTable.h"
#include "meaning/Thesaurus.h"

namespace lettrix::meaning {

// The files the build makes from WordNet for the search by meaning.
struct MeaningFiles {
    std::filesystem::path glossIndex;   // which definitions use a word
    std::filesystem::path synsetTable;  // every synset's lemmas and links
    // The thesaurus's folder: read when there, never required; empty for
    // none.
    std::filesystem::path thesaurus;
};

// The files as they are installed, in the programs' own folder, and the
// installed thesaurus when WordNet is the installed one too: a database
// chosen by $WNSEARCHDIR is searched alone, so that its answers are its own.
MeaningFiles meaningFilesIn(const std::filesystem::path& directory);

// The search by meaning over a Lexicon's WordNet, with the index of its
// definitions and its table of synsets read at the first search and kept:
// what both programs call.
class MeaningLexicon {
  public:
    MeaningLexicon(lexicon::Lexicon& lexicon, MeaningFiles files)
        : lexicon_(lexicon), files_(std::move(files)) {}

    // The words related to `text`; nothing when WordNet cannot be opened.
    std::optional<RelatedWords> related(std::string_view text);

    // Whether the definitions are searched: false when the index is missing
    // or was made from another WordNet (the links are still followed).
    bool searchesDefinitions();

    // WordNet's proper names as answers (see WordNetNames.h); none when
    // WordNet cannot be opened.
    std::vector<lexicon::Phrase> names(bool manyWords);

    // Whether the index of definitions was found damaged, when loaded or
    // since (it then gives nothing, or nothing more, for the damaged part).
    bool glossIndexDamaged();

    // One line for each file found damaged since the last call, naming it;
    // each file is told once.
    std::vector<std::string> takeWarnings();

    const std::filesystem::path& glossIndexFile() const noexcept { return files_.glossIndex; }

  private:
    const GlossIndex* glosses();
    const SynsetTable* synsets();
    const Thesaurus* thesaurus();

    lexicon::Lexicon& lexicon_;
    MeaningFiles files_;
    std::optional<std::optional<GlossIndex>> glosses_;   // outer: tried
    std::optional<std::optional<SynsetTable>> synsets_;  // outer: tried
    std::optional<std::optional<Thesaurus>> thesaurus_;  // outer: tried
    bool glossesDamaged_ = false, glossesTold_ = false, synsetsTold_ = false;
    std::vector<std::string> warnings_;
};

// A line for the user, such as "warning: ... is damaged; ...".
using DamageWarning = std::function<void(const std::string&)>;

// Tells `warn`, one line each and prefixed "warning: ", of the files
// `meanings` found damaged since the last call.
void tellDamage(MeaningLexicon& meanings, const DamageWarning& warn);

// WordNet's proper names as answers (MeaningLexicon::names), `warn` told
// of a damaged file.
std::vector<lexicon::Phrase> openNames(MeaningLexicon& meanings, bool manyWords,
                                       const DamageWarning& warn);

}  // namespace lettrix::meaning
