#include "WordNetCriteria.h"

#include "MeaningLexicon.h"
#include "MeaningOrder.h"
#include "WordNetNames.h"

namespace lettrix::cli {
namespace {

constexpr const char* kProgram = "lettrix-find: ";

}  // namespace

std::optional<WordNetCriteria> WordNetCriteria::prepare(
    const FindArguments& arguments, lexicon::Lexicon& lexicon,
    const std::filesystem::path& programDirectory, std::ostream& err) {
    WordNetCriteria criteria(arguments, lexicon);
    if (!arguments.means && !arguments.wordnetPhrases && !arguments.wordnetNames) return criteria;
    const lexicon::WordNet* wordnet = lexicon.wordnet();
    if (!wordnet) {
        err << kProgram
            << (arguments.means            ? "--means"
                : arguments.wordnetPhrases ? "--phrases"
                                           : "--names")
            << " needs the WordNet database\n";
        return std::nullopt;
    }
    if (arguments.means) {
        meaning::MeaningLexicon meanings(lexicon, meaning::meaningFilesIn(programDirectory));
        criteria.related_ = meanings.related(*arguments.means);
        for (const std::string& warning : meanings.takeWarnings())
            err << kProgram << "warning: " << warning << '\n';
        if (!meanings.searchesDefinitions() && !meanings.glossIndexDamaged())
            err << kProgram << "warning: \"" << meanings.glossIndexFile().string()
                << "\" is missing or was made from another WordNet; --means follows "
                   "WordNet's links but does not search its definitions\n";
    }
    if (arguments.wordnetPhrases) criteria.phrases_ = lexicon::wordNetPhrases(*wordnet);
    if (arguments.wordnetNames)
        meaning::addNames(criteria.phrases_, meaning::MeaningLexicon(
                                                 lexicon, meaning::meaningFilesIn(programDirectory))
                                                 .names(arguments.wordnetPhrases));
    return criteria;
}

bool WordNetCriteria::accepts(std::string_view word) const {
    if (arguments_->enumeration && !arguments_->enumeration->matches(word)) return false;
    return !related_ || related_->contains(meaning::relatedKey(word));
}

int WordNetCriteria::phraseLevel(std::string_view text) const {
    return lexicon::phraseLevel(text, [this](std::string_view w) { return lexicon_->levelOf(w); });
}

int WordNetCriteria::levelOf(std::string_view word) const {
    // A phrase, or a hyphenated word the levels lack: its rarest word's.
    const int level = lexicon_->levelOf(word);
    if (level != lexicon::kUnlistedLevel || word.find_first_of(" -") == std::string_view::npos)
        return level;
    return phraseLevel(word);
}

std::string WordNetCriteria::relation(std::string_view word) const {
    if (!related_) return {};
    const auto found = related_->find(meaning::relatedKey(word));
    return found == related_->end() ? std::string() : found->second.reason;
}

void WordNetCriteria::orderByMeaning(std::vector<std::string_view>& words) const {
    if (!related_) return;
    const auto order = meaning::orderByMeaning(
        words, *related_, [this](std::string_view word) { return levelOf(word); });
    std::vector<std::string_view> closest;
    closest.reserve(order.size());
    for (const std::size_t i : order)
        closest.push_back(words[i]);
    words = std::move(closest);
}

}  // namespace lettrix::cli
