#include "tools/LetterWords.h"

#include "text/Fold.h"
#include "text/Letter.h"

namespace lettrix {
namespace {

// The ñ of a hook as the list writes it: one byte in Latin-1, two in UTF-8.
void appendLetter(char letter, text::Encoding encoding, std::string& out) {
    if (letter == text::kEnye && encoding == text::Encoding::Utf8)
        out += "\xC3\xB1";
    else
        out += letter;
}

}  // namespace

LetterWords::LetterWords(const std::vector<std::string>& spellings, const text::Language& language,
                         text::Encoding encoding)
    : encoding_(encoding) {
    text::WordLetters letters(language, encoding);
    letters_.reserve(spellings.size());
    for (const std::string& spelling : spellings)
        letters_.emplace(letters.of(spelling));
    for (int i = 0; i < text::kAlphabetSize; ++i)
        alphabet_ += text::letterAt(i);
    if (language.hasLetter(text::kEnye)) alphabet_ += text::kEnye;
}

Hooks LetterWords::hooksOf(std::string_view letters) const {
    Hooks hooks;
    // One buffer with room for the letter on either side.
    std::string made(1, ' ');
    made += letters;
    for (const char letter : alphabet_) {
        made.front() = letter;
        if (contains(made)) appendLetter(letter, encoding_, hooks.front);
    }
    made.erase(0, 1);
    made.push_back(' ');
    for (const char letter : alphabet_) {
        made.back() = letter;
        if (contains(made)) appendLetter(letter, encoding_, hooks.back);
    }
    return hooks;
}

bool LetterWords::reversalHeld(std::string_view letters) const {
    return !letters.empty() && contains(std::string(letters.rbegin(), letters.rend()));
}

}  // namespace lettrix
