#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "text/Fold.h"
#include "wordlist/WordBlockReader.h"
#include "wordlist/WordFields.h"

namespace lettrix {

// The scan of a list in a language of its own: each word is its spelling and
// its letters. `accept(spelling, letters)` is asked with the letters a grid
// box holds, `found` is handed the spelling, as the list writes it. Such a list is ordered by
// its language's rules, not by bytes, so there is no letter stretch to keep
// to and no order to warn of; and it is read in blocks of any number of
// words: the window's room for words is the window's alone.
template <typename Accept, typename Found>
class SpelledScan {
  public:
    SpelledScan(const text::Language& language, text::Encoding encoding, const Accept& accept,
                Found& found)
        : letters_(language, encoding), accept_(accept), found_(found) {}

    void add(std::string_view spelling) {
        if (accept_(spelling, letters_.of(spelling))) found_(spelling);
    }
    void feed(std::string_view text) {
        forEachWord(text, [this](std::string_view word) { add(word); });
    }

  private:
    text::WordLetters letters_;
    const Accept& accept_;
    Found& found_;
};

template <typename Accept, typename Found>
void scanSpelledWords(const std::vector<std::string>& words, const text::Language& language,
                      const Accept& accept, Found&& found) {
    const bool utf8 = std::all_of(words.begin(), words.end(),
                                  [](const std::string& word) { return text::isUtf8(word); });
    SpelledScan scan(language, utf8 ? text::Encoding::Utf8 : text::Encoding::Latin1, accept, found);
    for (const std::string& word : words)
        scan.add(word);
}

template <typename Accept, typename Found>
void scanSpelledText(std::string_view text, const text::Language& language, const Accept& accept,
                     Found&& found) {
    SpelledScan scan(language, text::encodingOf(text), accept, found);
    scan.feed(text);
}

// False, with the reader's error() set, when reading failed part way.
template <typename Accept, typename Found>
bool scanSpelledBlocks(WordBlockReader& file, const text::Language& language, const Accept& accept,
                       Found&& found) {
    std::string_view block = file.next();
    // The encoding is the list's, decided by its first block: the blocks
    // are cut at line ends, so a character never straddles two.
    SpelledScan scan(language, text::encodingOf(block), accept, found);
    for (; !block.empty(); block = file.next())
        scan.feed(block);
    return file.error().empty();
}

}  // namespace lettrix
