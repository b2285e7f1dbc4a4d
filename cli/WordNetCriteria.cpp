/*
 * Turns the meaning, phrase and enumeration options into a word filter, an ordering and a phrase
 * list for one run. prepare does the loading and fills related_ and phrases_; the const methods
 * afterwards only read them. An unset related_ means no meaning was asked for, so accepts lets
 * words past that test and orderByMeaning leaves the list as it is. The object keeps pointers to
 * the arguments and the lexicon, so both must outlive it.
 */
#include "WordNetCriteria.h"

#include "MeaningLexicon.h"
#include "MeaningOrder.h"
#include "ThesaurusSearch.h"

namespace lettrix::cli {
namespace {

constexpr const char* kProgram = "lettrix-find: ";

// --means in a language of its own: the words its thesaurus relates to the
// text. Nothing, after one line, without the thesaurus.
std::optional<meaning::RelatedWords> thesaurusRelated(const FindArguments& arguments,
                                                      std::ostream& err) {
    std::string error;
    std::optional<meaning::RelatedWords> related =
        meaning::relatedInLanguage(arguments.language, *arguments.means, error);
    if (!related) {
        err << kProgram << error << '\n';
        return std::nullopt;
    }
    err << kProgram << "warning: there is no commonness data for " << arguments.language.name
        << "; every word counts as level " << lexicon::kUnlistedLevel << '\n';
    return related;
}

}  // namespace

std::optional<WordNetCriteria> WordNetCriteria::prepare(
    const FindArguments& arguments, lexicon::Lexicon& lexicon,
    const std::filesystem::path& programDirectory, std::ostream& err) {
    WordNetCriteria criteria(arguments, lexicon);
    if (!arguments.means && !arguments.wordnetPhrases) return criteria;
    // This branch returns before wordnet() is asked for, so phrases_ stays empty in a language
    // other than English.
    if (!arguments.language.english()) {
        std::optional<meaning::RelatedWords> related = thesaurusRelated(arguments, err);
        if (!related) return std::nullopt;
        criteria.related_ = std::move(*related);
        return criteria;
    }
    const lexicon::WordNet* wordnet = lexicon.wordnet();
    if (!wordnet) {
        // With both options given, the message names --means alone.
        err << kProgram << (arguments.means ? "--means" : "--phrases")
            << " needs the WordNet database\n";
        return std::nullopt;
    }
    if (arguments.means) {
        meaning::MeaningLexicon meanings(lexicon, meaning::meaningFilesIn(programDirectory));
        criteria.related_ = meanings.related(*arguments.means);
        // Only a warning, as related_ is already filled and the run can go on with it.
        if (!meanings.searchesDefinitions())
            err << kProgram << "warning: \"" << meanings.glossIndexFile().string()
                << "\" is missing or was made from another WordNet; --means follows "
                   "WordNet's links but does not search its definitions\n";
    }
    if (arguments.wordnetPhrases) criteria.phrases_ = lexicon::wordNetPhrases(*wordnet);
    return criteria;
}

bool WordNetCriteria::accepts(std::string_view word) const {
    if (arguments_->enumeration && !arguments_->enumeration->matches(word)) return false;
    // The key comes from relatedKey here and in relation, so both look a word up under the same
    // form.
    return !related_ || related_->contains(meaning::relatedKey(word));
}

int WordNetCriteria::phraseLevel(std::string_view text) const {
    return lexicon::phraseLevel(text, [this](std::string_view w) { return lexicon_->levelOf(w); });
}

int WordNetCriteria::levelOf(std::string_view word) const {
    // The levels rate English words only.
    if (!arguments_->language.english()) return lexicon::kUnlistedLevel;
    // A phrase, or a hyphenated word the levels lack: its rarest word's.
    const int level = lexicon_->levelOf(word);
    // A listed word keeps its own level even when hyphenated. An unlisted word with neither space
    // nor hyphen has no parts to rate and stays at kUnlistedLevel.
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
    // The result holds indices into words, not words. The views are gathered in a second vector
    // because writing them back in place would overwrite some still to be read: order 2, 0, 1 on
    // a, b, c gives c, a, b.
    const auto order = meaning::orderByMeaning(
        words, *related_, [this](std::string_view word) { return levelOf(word); });
    std::vector<std::string_view> closest;
    closest.reserve(order.size());
    for (const std::size_t i : order)
        closest.push_back(words[i]);
    words = std::move(closest);
}

}  // namespace lettrix::cli
