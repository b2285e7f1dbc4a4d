#include "meaning/MeaningText.h"

#include <algorithm>
#include <array>

#include "text/Letter.h"

namespace lettrix::meaning {
namespace {

using text::isLetter;
constexpr auto lower = text::lowerCased;

// Sorted, for a binary search.
constexpr std::array<std::string_view, 62> kStopWords = {
    "a",    "about", "after", "all",  "an",    "and",  "any",   "are",   "as",   "at",   "be",
    "been", "being", "but",   "by",   "can",   "did",  "do",    "does",  "for",  "from", "had",
    "has",  "have",  "he",    "her",  "his",   "how",  "i",     "if",    "in",   "into", "is",
    "it",   "its",   "may",   "of",   "on",    "one",  "or",    "our",   "she",  "so",   "some",
    "such", "than",  "that",  "the",  "their", "them", "there", "these", "they", "this", "those",
    "to",   "was",   "were",  "what", "which", "who",  "with"};

}  // namespace

bool isStopWord(std::string_view word) noexcept {
    return std::binary_search(kStopWords.begin(), kStopWords.end(), word);
}

std::vector<std::string> MeaningText::contentWords() const {
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (content[i]) kept.push_back(words[i]);
    return kept;
}

MeaningText parseMeaningText(std::string_view text) {
    MeaningText parsed;
    std::size_t i = 0;
    while (i < text.size() && parsed.words.size() < kMaxMeaningWords) {
        if (!isLetter(text[i])) {
            ++i;
            continue;
        }
        std::string word;
        // An apostrophe or hyphen belongs to the word only between letters.
        while (i < text.size() &&
               (isLetter(text[i]) || ((text[i] == '\'' || text[i] == '-') && i + 1 < text.size() &&
                                      isLetter(text[i + 1])))) {
            if (word.size() < kMaxMeaningWordLength) word += lower(text[i]);
            ++i;
        }
        while (!word.empty() && !isLetter(word.back()))
            word.pop_back();
        // A possessive names the same thing as its noun: "bird's home" is
        // about a bird, and WordNet has no entry for "bird's".
        if (word.size() > 2 && word.ends_with("'s")) word.resize(word.size() - 2);
        parsed.content.push_back(!isStopWord(word));
        parsed.words.push_back(std::move(word));
    }
    return parsed;
}

}  // namespace lettrix::meaning
