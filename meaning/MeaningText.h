#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lettrix::meaning {

// A meaning as a user types it ("large body of water", "Feline", "angry!"):
// its words, lower case, in order. Words are runs of ASCII letters, with an
// apostrophe or hyphen inside a word kept ("o'clock", "merry-go-round");
// anything else separates words. Content words are those that are not
// grammatical glue (a, of, the, to...): they are what carries the meaning.
struct MeaningText {
    std::vector<std::string> words;
    std::vector<bool> content;  // one flag a word

    std::vector<std::string> contentWords() const;
    bool empty() const noexcept { return words.empty(); }
};

// At most kMaxWords words are kept, each of at most kMaxWordLength letters
// (longer runs are cut), so any input costs a bounded amount of work.
inline constexpr std::size_t kMaxMeaningWords = 24;
inline constexpr std::size_t kMaxMeaningWordLength = 40;

MeaningText parseMeaningText(std::string_view text);

// Whether a lower-case word is grammatical glue rather than content.
bool isStopWord(std::string_view word) noexcept;

}  // namespace lettrix::meaning
