/*
 * Loads the commonness levels, the WordNet database and the gloss index on demand and keeps each
 * outcome, failures included. The gloss index needs the database, so asking for it may open that
 * first.
 */
#include "LexiconSource.h"

#include <utility>

namespace lettrix::ui {

LexiconSource::LexiconSource(std::filesystem::path commonnessFile,
                             std::filesystem::path wordnetDirectory)
    : commonnessFile_(std::move(commonnessFile)), wordnetDirectory_(std::move(wordnetDirectory)) {}

LexiconSource::~LexiconSource() = default;

const lexicon::CommonnessLoad& LexiconSource::commonness() {
    if (!commonness_) commonness_ = lexicon::loadCommonness(commonnessFile_);
    return *commonness_;
}

const lexicon::WordNet* LexiconSource::wordnet() {
    // A null pointer alone could not tell a failed open from one not yet tried.
    if (!wordnetTried_) {
        wordnetTried_ = true;
        wordnet_ = lexicon::WordNet::open(wordnetDirectory_).wordnet;
    }
    return wordnet_.get();
}

const meaning::GlossIndex* LexiconSource::glosses() {
    // The outer optional records the attempt, the inner one whether it gave an index.
    if (!glosses_) {
        const lexicon::WordNet* database = wordnet();
        glosses_.emplace(database
                             ? meaning::GlossIndex::load(
                                   commonnessFile_.parent_path() / "wordnet-glosses.txt", *database)
                             : std::nullopt);
    }
    return *glosses_ ? &**glosses_ : nullptr;
}

}  // namespace lettrix::ui
