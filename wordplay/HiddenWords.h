#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "query/NamedFilter.h"

namespace lettrix::wordplay {

// Where a word lies hidden in a text's letters run together.
struct HiddenSpan {
    bool reversed = false;
    std::size_t firstWord = 0;  // the text's words it touches, first to last
    std::size_t lastWord = 0;

    bool spansWords() const noexcept { return lastWord > firstWord; }
};

// A text read as the fodder of hidden words: its words and their letters
// run together, forwards and backwards.
class HiddenText {
  public:
    explicit HiddenText(std::string_view text);

    // The best place `letters` hides in the text: one that spans two or
    // more words before one inside a single word, forwards before
    // backwards. Nothing for a word of the text itself, or one not hidden.
    std::optional<HiddenSpan> find(std::string_view letters) const;

    // The words a span touches, joined by blanks: "sleep each".
    std::string wordsOf(const HiddenSpan& span) const;
    const std::string& letters() const noexcept { return letters_; }
    std::size_t wordCount() const noexcept { return words_.size(); }

  private:
    std::optional<HiddenSpan> spanAt(std::size_t start, std::size_t length, bool reversed) const;

    std::vector<std::string> words_;
    std::vector<std::size_t> wordOfLetter_;  // which word each letter comes from
    std::string letters_;
    std::string reversed_;
};

// --hidden TEXT: the words hidden in TEXT, forwards or reversed.
class HiddenFilter : public query::NamedFilter {
  public:
    explicit HiddenFilter(std::string_view text) : text_(text), hidden_(text) {}

    std::string name() const override;
    bool matches(std::string_view word) const override;
    std::string explain(std::string_view word) const override;
    // "hidden in sleep each", "reversed in stop spot".
    std::string relation(std::string_view word) const override;
    // Spanning words first, then forwards, then longer.
    double rank(std::string_view word) const override;

  private:
    std::string text_;
    HiddenText hidden_;
};

// The reading of a span: "hidden in sleep each", "reversed in pots going".
std::string hiddenReading(const HiddenText& text, const HiddenSpan& span);

}  // namespace lettrix::wordplay
