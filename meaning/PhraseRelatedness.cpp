#include "meaning/PhraseRelatedness.h"

#include <algorithm>
#include <string>
#include <vector>

#include "meaning/MeaningOrder.h"

namespace lettrix::meaning {
namespace {

// Far below any link of the phrase's own, the thesaurus's included: a
// phrase reached only through its words ("break" for "pause") is a last
// resort, and its many fellows ("spring break", "double check") must not
// push down a phrase linked to the text as a whole.
constexpr double kThroughWords = 0.05;
constexpr double kOtherWord = 0.3;

std::vector<std::string> wordsOf(const std::string& phrase) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : phrase) {
        if (c == ' ' || c == '-') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

}  // namespace

std::optional<Relatedness> relatednessOf(std::string_view word, const RelatedWords& related) {
    const std::string key = relatedKey(word);
    if (const auto found = related.find(key); found != related.end()) return found->second;
    const std::vector<std::string> words = wordsOf(key);
    if (words.size() < 2) return std::nullopt;
    const Relatedness* head = nullptr;
    // A word only the thesaurus gives (no part of speech) is too loose a
    // link to carry a phrase.
    if (const auto found = related.find(words.back());
        found != related.end() && found->second.parts != 0)
        head = &found->second;
    const Relatedness* other = nullptr;
    std::size_t otherAt = 0;
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        if (const auto found = related.find(words[i]);
            found != related.end() && found->second.parts != 0)
            if (!other || other->score < found->second.score) {
                other = &found->second;
                otherAt = i;
            }
    if (!head) return std::nullopt;
    const double headScore = head ? head->score : 0, otherScore = other ? other->score : 0;
    const bool byHead = headScore >= otherScore;
    const Relatedness& stronger = byHead ? *head : *other;
    const std::string& through = byHead ? words.back() : words[otherAt];
    Relatedness phrase;
    phrase.score = kThroughWords *
                   (std::max(headScore, otherScore) + kOtherWord * std::min(headScore, otherScore));
    phrase.reason = "its word " + through + ": " + stronger.reason;
    phrase.parts = partBit(lexicon::PartOfSpeech::Noun);
    return phrase;
}

}  // namespace lettrix::meaning
