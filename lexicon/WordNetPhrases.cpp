/*
 * Turns WordNet's joined lemmas into phrases, collected from every part's index, and rates a
 * phrase by its separate words.
 */
#include "lexicon/WordNetPhrases.h"

#include <algorithm>

#include "text/Letter.h"

namespace lettrix::lexicon {

std::optional<Phrase> phraseOfLemma(std::string_view lemma) {
    Phrase phrase;
    bool joined = false;
    for (std::size_t i = 0; i < lemma.size(); ++i) {
        const char c = lemma[i];
        if (text::isSmallLetter(c)) {
            phrase.letters += c;
            phrase.text += c;
            continue;
        }
        // A joiner only between two letters: no doubled, leading or trailing ones.
        const bool between = i > 0 && i + 1 < lemma.size() && text::isSmallLetter(lemma[i - 1]) &&
                             text::isSmallLetter(lemma[i + 1]);
        if ((c != '_' && c != '-') || !between) return std::nullopt;
        phrase.text += c == '_' ? ' ' : '-';
        joined = true;
    }
    // A lemma without a joiner is a single word, refused here even when its length fits.
    if (!joined || phrase.letters.size() < kFewestPhraseLetters ||
        phrase.letters.size() > kMostPhraseLetters)
        return std::nullopt;
    return phrase;
}

std::vector<Phrase> wordNetPhrases(const WordNet& wordnet) {
    std::vector<Phrase> phrases;
    wordnet.forEachLemma([&phrases](PartOfSpeech, std::string_view lemma) {
        if (lemma.find_first_of("_-") == std::string_view::npos) return;
        if (auto phrase = phraseOfLemma(lemma)) phrases.push_back(std::move(*phrase));
    });
    // unique() drops only neighbouring equals, so a lemma listed under several parts must be
    // sorted together first. "ice cream" and "ice-cream" both stay, as their texts differ.
    std::sort(phrases.begin(), phrases.end(),
              [](const Phrase& a, const Phrase& b) { return a.text < b.text; });
    phrases.erase(std::unique(phrases.begin(), phrases.end()), phrases.end());
    return phrases;
}

int phraseLevel(std::string_view text, const std::function<int(std::string_view)>& levelOf) {
    int level = 0;
    while (!text.empty()) {
        // For the last word npos becomes the size, which also keeps end + 1 from wrapping to 0.
        const auto end = std::min(text.find_first_of(" -"), text.size());
        if (end > 0) level = std::max(level, levelOf(text.substr(0, end)));
        // "ice cream" drops 4 characters, then min(6, 5) drops the remaining 5 and ends the loop.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return level;
}

}  // namespace lettrix::lexicon
