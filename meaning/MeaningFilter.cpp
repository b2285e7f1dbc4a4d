/*
 * Answers whether and how closely a word is related to a given text, from a table of related words
 * worked out before the filter is made. The open functions fill that table from WordNet or from a
 * language's thesaurus and return null when there is none. The word queries then go through find,
 * so matching, explanation and rank agree with one another.
 */
#include "meaning/MeaningFilter.h"

#include "meaning/MeaningLexicon.h"
#include "meaning/MeaningOrder.h"
#include "meaning/PhraseRelatedness.h"
#include "meaning/ThesaurusSearch.h"

namespace lettrix::meaning {

std::string MeaningFilter::name() const {
    // Text with a blank, tab, quote or backslash is put in double quotes: bird's home becomes
    // --means "bird's home". Inside them only double quotes and backslashes are escaped.
    if (text_.find_first_of(" \t\"'\\") == std::string::npos) return "--means " + text_;
    std::string quoted = "--means \"";
    for (const char c : text_) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::optional<Relatedness> MeaningFilter::find(std::string_view word) const {
    return relatednessOf(word, related_);
}

bool MeaningFilter::matches(std::string_view word) const {
    return find(word).has_value();
}

std::string MeaningFilter::explain(std::string_view word) const {
    const std::optional<Relatedness> found = find(word);
    return found ? found->reason : std::string(word) + " is not related";
}

std::string MeaningFilter::relation(std::string_view word) const {
    const std::optional<Relatedness> found = find(word);
    return found ? found->reason : std::string();
}

double MeaningFilter::rank(std::string_view word) const {
    const std::optional<Relatedness> found = find(word);
    // The score is negated so that a smaller rank means a closer word: 0.9 gives -0.9, ahead of
    // -0.5, while an unrelated word gets 0.
    return found ? -found->score : 0.0;
}

std::shared_ptr<const MeaningFilter> openMeaningFilter(MeaningLexicon& meanings, std::string text,
                                                       const DamageWarning& warn) {
    std::optional<RelatedWords> related = meanings.related(text);
    // Returning here comes before the warnings, so a text without a result gives none from this
    // function.
    if (!related) return nullptr;
    tellDamage(meanings, warn);
    // A damaged index is left out of this warning, which would wrongly call it missing or made
    // from another WordNet.
    if (!meanings.searchesDefinitions() && !meanings.glossIndexDamaged())
        warn("warning: \"" + meanings.glossIndexFile().string() +
             "\" is missing or was made from another WordNet; --means follows WordNet's links "
             "but does not search its definitions");
    return std::make_shared<const MeaningFilter>(std::move(text), std::move(*related));
}

std::shared_ptr<const MeaningFilter> openMeaningFilter(
    lexicon::Lexicon& lexicon, const std::filesystem::path& programDirectory, std::string text,
    const DamageWarning& warn) {
    // This lexicon lives only for the call; the filter is handed the text and the related words,
    // not the lexicon.
    MeaningLexicon meanings(lexicon, meaningFilesIn(programDirectory));
    return openMeaningFilter(meanings, std::move(text), warn);
}

std::shared_ptr<const MeaningFilter> openThesaurusFilter(const text::Language& language,
                                                         std::string text, std::string& error) {
    // `error` is passed on for the lookup to fill; the caller learns of failure by the null
    // result.
    std::optional<RelatedWords> related = relatedInLanguage(language, text, error);
    if (!related) return nullptr;
    return std::make_shared<const MeaningFilter>(std::move(text), std::move(*related));
}

void reorderByMeaning(std::vector<std::string_view>& words, const MeaningFilter& filter,
                      const std::function<int(std::string_view)>& levelOf) {
    // The order holds indexes into `words` as it stands, so the new list is built apart and
    // replaces the old one last. Only views are moved about; the text they point to must outlive
    // them.
    const std::vector<std::size_t> order = orderByMeaning(words, filter.related(), levelOf);
    std::vector<std::string_view> closest;
    closest.reserve(order.size());
    for (const std::size_t i : order)
        closest.push_back(words[i]);
    words = std::move(closest);
}

}  // namespace lettrix::meaning
