/*
 * Looks words up in two sources that are opened only when first needed. levelOf asks a search of
 * the commonness file until commonness() has loaded the whole table, and from then on uses that
 * table; define goes through wordnet(). Both lookups fold the word into the shared member folded_,
 * so each may overwrite what the last one left there.
 */
#include "lexicon/Lexicon.h"

#include <algorithm>
#include <utility>

#include "text/Letter.h"

namespace lettrix::lexicon {
namespace {

using text::isCapital;
using text::lowerCased;

}  // namespace

// "Paris" is written to `buffer` as "paris", while "cat" comes back uncopied, so the result lasts
// only as long as both the word and the buffer stay unchanged.
std::string_view foldedWord(std::string_view word, std::string& buffer) {
    if (std::none_of(word.begin(), word.end(), isCapital)) return word;
    buffer.assign(word);
    for (char& c : buffer)
        c = lowerCased(c);
    return buffer;
}

Lexicon::Lexicon(std::filesystem::path commonnessFile, std::filesystem::path wordNetDirectory,
                 OnFailure onFailure)
    : commonnessFile_(std::move(commonnessFile)),
      wordNetDirectory_(std::move(wordNetDirectory)),
      onFailure_(std::move(onFailure)) {}

Lexicon::~Lexicon() = default;

const CommonnessLoad& Lexicon::commonness() {
    if (!commonness_) {
        commonness_ = loadCommonness(commonnessFile_);
        // The result is already stored here, so a failed load also counts as done and is reported
        // once.
        if (!commonness_->ok() && onFailure_)
            onFailure_(LexiconPart::Commonness, commonness_->error);
        if (!commonness_->warning.empty() && onFailure_)
            onFailure_(LexiconPart::DamagedLines, commonness_->warning);
    }
    return *commonness_;
}

const WordNet* Lexicon::wordnet() {
    if (!wordnetTried_) {
        wordnetTried_ = true;
        WordNetOpen open = WordNet::open(wordNetDirectory_);
        if (!open.wordnet && onFailure_) onFailure_(LexiconPart::WordNet, open.error);
        wordNet_ = std::move(open.wordnet);
    }
    return wordNet_.get();
}

int Lexicon::levelOf(std::string_view word) {
    const std::string_view folded = foldedWord(word, folded_);
    if (!commonness_ && !searchTried_) {
        searchTried_ = true;
        search_ = CommonnessSearch::open(commonnessFile_);
    }
    // A search that could not be opened is not reported here; the lookup falls through to
    // commonness(), which loads the table and reports its own failure.
    if (!commonness_ && search_) return search_->levelOf(folded);
    // A source that failed keeps an empty table, where every word is unlisted.
    return commonness().levels.levelOf(folded);
}

std::vector<PartDefinitions> Lexicon::define(std::string_view word, std::size_t maxSenses) {
    const WordNet* wordNet = this->wordnet();
    if (!wordNet) return {};
    return wordNet->define(foldedWord(word, folded_), maxSenses);
}

}  // namespace lettrix::lexicon
