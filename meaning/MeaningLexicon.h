#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "GlossIndex.h"
#include "Lexicon.h"
#include "MeaningSearch.h"

namespace lettrix::meaning {

// The search by meaning over a Lexicon's WordNet, with the index of its
// definitions read at the first search and kept: what both programs call.
class MeaningLexicon {
  public:
    // `glossIndexFile` is the index installed beside the programs.
    MeaningLexicon(lexicon::Lexicon& lexicon, std::filesystem::path glossIndexFile)
        : lexicon_(lexicon), glossIndexFile_(std::move(glossIndexFile)) {}

    // The words related to `text`; nothing when WordNet cannot be opened.
    std::optional<RelatedWords> related(std::string_view text);

    // Whether the definitions are searched: false when the index is missing
    // or was made from another WordNet (the links are still followed).
    bool searchesDefinitions();

    const std::filesystem::path& glossIndexFile() const noexcept { return glossIndexFile_; }

  private:
    const GlossIndex* glosses();

    lexicon::Lexicon& lexicon_;
    std::filesystem::path glossIndexFile_;
    std::optional<std::optional<GlossIndex>> glosses_;  // outer: tried
};

}  // namespace lettrix::meaning
