/*
 * Collects the proper names among WordNet's lemmas as phrases and merges them into a phrase list.
 * A lemma counts as a name by its capitals alone; its folded form is tested for length and shape,
 * and its text then gets the written capitals back. Merging lets a name replace the phrase that
 * differs from it only in case.
 */
#include "meaning/WordNetNames.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace lettrix::meaning {
namespace {

bool isLower(char c) noexcept {
    return c >= 'a' && c <= 'z';
}
bool isUpper(char c) noexcept {
    return c >= 'A' && c <= 'Z';
}

// The name a lemma is, or nothing.
std::optional<lexicon::Phrase> nameOf(std::string_view lemma, bool manyWords) {
    if (lemma.empty() || !isUpper(lemma.front())) return std::nullopt;
    std::string folded(lemma);
    bool lower = false;
    // isLower must look at each letter before it is folded, or every capital would count as a
    // lower-case letter. "Paris" passes, while "NATO", all capitals, is refused below.
    for (char& c : folded) {
        lower = lower || isLower(c);
        if (isUpper(c)) c = static_cast<char>(c - 'A' + 'a');
    }
    if (!lower) return std::nullopt;
    std::optional<lexicon::Phrase> name;
    // A lemma of plain letters is held to the length limits here. One with an underscore, hyphen,
    // digit or other byte is taken only with `manyWords`, and phraseOfLemma() decides on it.
    if (std::all_of(folded.begin(), folded.end(), isLower)) {
        if (folded.size() >= lexicon::kFewestPhraseLetters &&
            folded.size() <= lexicon::kMostPhraseLetters)
            name = lexicon::Phrase{folded, folded};
    } else if (manyWords) {
        name = lexicon::phraseOfLemma(folded);
    }
    if (!name) return std::nullopt;
    // The text as WordNet writes it: its capitals back, blanks for
    // underscores.
    name->text = lemma;
    // "New_York" becomes "New York". Only the text is replaced; the phrase's other member keeps
    // its folded form.
    std::replace(name->text.begin(), name->text.end(), '_', ' ');
    return name;
}

}  // namespace

std::vector<lexicon::Phrase> wordNetNames(const lexicon::WordNet& wordnet, const SynsetTable* table,
                                          bool manyWords) {
    std::vector<lexicon::Phrase> names;
    const auto add = [&](std::string_view lemma) {
        if (auto name = nameOf(lemma, manyWords)) names.push_back(std::move(*name));
    };
    // With a table at hand its lemmas are used and `wordnet` is not read.
    if (table) {
        table->forEachLemma(add);
    } else {
        wordnet.forEachSynset([&](const lexicon::Synset& synset) {
            if (synset.id.part != lexicon::PartOfSpeech::Noun) return;
            for (const std::string& lemma : synset.words)
                add(lemma);
        });
    }
    // A lemma can stand in several synsets, and unique() drops only equal neighbours, so the sort
    // must come first.
    std::sort(names.begin(), names.end(),
              [](const auto& a, const auto& b) { return a.text < b.text; });
    names.erase(std::unique(names.begin(), names.end(),
                            [](const auto& a, const auto& b) { return a.text == b.text; }),
                names.end());
    return names;
}

void addNames(std::vector<lexicon::Phrase>& phrases, std::vector<lexicon::Phrase> names) {
    std::vector<std::string> lowered;
    for (const lexicon::Phrase& name : names) {
        std::string text = name.text;
        for (char& c : text)
            if (isUpper(c)) c = static_cast<char>(c - 'A' + 'a');
        lowered.push_back(std::move(text));
    }
    // binary_search below needs this order.
    std::sort(lowered.begin(), lowered.end());
    std::erase_if(phrases, [&](const lexicon::Phrase& phrase) {
        return std::binary_search(lowered.begin(), lowered.end(), phrase.text);
    });
    // The names go at the end in their own order, and the list is not sorted again. They can be
    // moved from because `lowered` holds copies.
    phrases.insert(phrases.end(), std::make_move_iterator(names.begin()),
                   std::make_move_iterator(names.end()));
}

}  // namespace lettrix::meaning
