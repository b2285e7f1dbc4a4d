/*
 * Finds words hidden in a text by searching its letters run together, forwards and then reversed.
 * A match's position is mapped back through wordOfLetter_ to the words it touches, which decides
 * both its quality and its wording. The filter builds the searchable text once and puts matching,
 * explaining and ranking through the same find, so they agree on which place is best.
 */
#include "wordplay/HiddenWords.h"

#include <algorithm>

#include "query/Quoted.h"
#include "wordplay/ClueText.h"

namespace lettrix::wordplay {

// The qualifier is needed because the member wordsOf would hide the free function.
HiddenText::HiddenText(std::string_view text) : words_(wordplay::wordsOf(text)) {
    for (std::size_t w = 0; w < words_.size(); ++w) {
        letters_ += words_[w];
        // One entry per letter keeps wordOfLetter_ in step with letters_: "sleep each" gives five
        // 0s, then four 1s.
        wordOfLetter_.insert(wordOfLetter_.end(), words_[w].size(), w);
    }
    reversed_.assign(letters_.rbegin(), letters_.rend());
}

// Needs a length of at least 1 and a match lying within the letters, as find ensures; otherwise
// the unsigned arithmetic would wrap. In "sleep each", peels is at 4 in the reversed letters, so
// first is 9 - 4 - 5 = 0 and the span is word 0 alone.
std::optional<HiddenSpan> HiddenText::spanAt(std::size_t start, std::size_t length,
                                             bool reversed) const {
    // A start in the reversed letters is counted from the text's end.
    const std::size_t first = reversed ? letters_.size() - start - length : start;
    return HiddenSpan{reversed, wordOfLetter_[first], wordOfLetter_[first + length - 1]};
}

std::optional<HiddenSpan> HiddenText::find(std::string_view letters) const {
    if (letters.empty() || letters.size() > letters_.size()) return std::nullopt;
    // A word of the text is refused outright, even if it also lies hidden elsewhere in it.
    if (std::find(words_.begin(), words_.end(), letters) != words_.end()) return std::nullopt;
    std::optional<HiddenSpan> best;
    // Spanning words outweighs direction, so a reversed span over two words beats a forward one
    // inside a single word. On a tie the earlier find stays.
    const auto better = [](const HiddenSpan& a, const HiddenSpan& b) {
        if (a.spansWords() != b.spansWords()) return a.spansWords();
        return !a.reversed && b.reversed;
    };
    for (const bool reversed : {false, true}) {
        const std::string& haystack = reversed ? reversed_ : letters_;
        for (std::size_t at = haystack.find(letters); at != std::string::npos;
             at = haystack.find(letters, at + 1)) {
            const std::optional<HiddenSpan> span = spanAt(at, letters.size(), reversed);
            if (!best || better(*span, *best)) best = span;
            // Nothing can beat a forward span over several words, so the search ends.
            if (best->spansWords() && !best->reversed) return best;
        }
    }
    return best;
}

std::string HiddenText::wordsOf(const HiddenSpan& span) const {
    // lastWord is included in the span, while joinWords stops before its end.
    return joinWords(words_, span.firstWord, span.lastWord + 1);
}

std::string hiddenReading(const HiddenText& text, const HiddenSpan& span) {
    return (span.reversed ? "reversed in " : "hidden in ") + text.wordsOf(span);
}

std::string HiddenFilter::name() const {
    return "--hidden " + query::quoted(text_);
}

bool HiddenFilter::matches(std::string_view word) const {
    return hidden_.find(lettersOf(word)).has_value();
}

std::string HiddenFilter::explain(std::string_view word) const {
    const std::optional<HiddenSpan> span = hidden_.find(lettersOf(word));
    if (!span) return "not hidden in " + query::quoted(text_) + ", forwards or reversed";
    return hiddenReading(hidden_, *span);
}

std::string HiddenFilter::relation(std::string_view word) const {
    return explain(word);
}

double HiddenFilter::rank(std::string_view word) const {
    const std::string letters = lettersOf(word);
    const std::optional<HiddenSpan> span = hidden_.find(letters);
    if (!span) return 0.0;
    // Spanning words, then forwards, then the longer word.
    return (span->spansWords() ? 0.0 : 2.0) + (span->reversed ? 1.0 : 0.0) +
           1.0 / static_cast<double>(letters.size() + 1);
}

}  // namespace lettrix::wordplay
