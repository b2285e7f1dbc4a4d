#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "lexicon/WordNet.h"
#include "meaning/GlossIndex.h"
#include "meaning/SynsetTable.h"
#include "meaning/Thesaurus.h"

namespace lettrix::meaning {

// How close a word is to a meaning, and the strongest reason it is related,
// in words a user reads: "synonym of angry", "a kind of body of water",
// "its definition uses feline".
struct Relatedness {
    double score = 0;
    std::string reason;
    unsigned parts = 0;  // the parts of speech it was reached in, by partBit()
};

constexpr unsigned partBit(lexicon::PartOfSpeech part) {
    return 1u << static_cast<unsigned>(part);
}

// Words (lower case; a multi-word entry with blanks, or hyphens where
// WordNet has them) and how they relate to the meaning.
using RelatedWords = std::unordered_map<std::string, Relatedness>;

// Finds the words of WordNet related to a short text. Each content word of
// the text, and each run of its words that WordNet has as one entry ("body
// of water"), reaches synsets: its own (synonyms, the closest), those one
// link away (narrower and broader terms, similar, derived, parts and
// wholes), those two links away, and those whose definition uses it. A
// word scores the best of its paths from each part of the text, and the
// parts add up, so a word related to several of them ranks above a word
// related to one. The text's own words are not among the results.
class MeaningSearch {
  public:
    // `glosses` may be null: the definitions are then not searched.
    // `synsets` may be null: the records are then read from the data files,
    // which gives the same words at the cost of a read each.
    // `thesaurus` may be null; its words come after all of WordNet's.
    MeaningSearch(const lexicon::WordNet& wordnet, const GlossIndex* glosses,
                  const SynsetTable* synsets = nullptr, const Thesaurus* thesaurus = nullptr)
        : wordnet_(wordnet), glosses_(glosses), synsets_(synsets), thesaurus_(thesaurus) {}

    RelatedWords related(std::string_view text) const;

  private:
    const lexicon::WordNet& wordnet_;
    const GlossIndex* glosses_;
    const SynsetTable* synsets_;
    const Thesaurus* thesaurus_;
};

}  // namespace lettrix::meaning
