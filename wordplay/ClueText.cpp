/*
 * Reduces clue text to lower-case letters, in one run or split into words. lettersOf and wordsOf
 * both put each character through letterOf, so they agree on what counts as a letter; joinWords
 * turns a range of words back into text for display.
 */
#include "wordplay/ClueText.h"

#include "text/Letter.h"

namespace lettrix::wordplay {
namespace {

char letterOf(char c) {
    const char lower = text::lowerCased(c);
    return text::isSmallLetter(lower) ? lower : '\0';
}

// Characters inside a word that do not end it: "don't", "set-up" are one.
bool joinsWord(char c) {
    return c == '\'' || c == '-';
}

}  // namespace

std::string lettersOf(std::string_view text) {
    std::string letters;
    letters.reserve(text.size());
    for (const char c : text)
        if (const char letter = letterOf(c)) letters.push_back(letter);
    return letters;
}

// An apostrophe or hyphen is skipped without ending the word: "don't set-up 7" gives dont and
// setup.
std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (const char letter = letterOf(c)) {
            word.push_back(letter);
        } else if (!joinsWord(c) && !word.empty()) {
            words.push_back(std::move(word));
            // A moved-from string has no guaranteed content, so the next word needs this clear.
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

std::string joinWords(const std::vector<std::string>& words, std::size_t first, std::size_t end) {
    std::string joined;
    // An end past the last word is cut to the list's size.
    for (std::size_t i = first; i < end && i < words.size(); ++i) {
        if (!joined.empty()) joined.push_back(' ');
        joined += words[i];
    }
    return joined;
}

}  // namespace lettrix::wordplay
