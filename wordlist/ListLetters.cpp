/*
 * Turns a word list into a parallel list of folded letters, choosing one encoding for the whole
 * list before the first word is folded.
 */
#include "wordlist/ListLetters.h"

#include <string>

#include "text/Fold.h"

namespace lettrix {
text::Encoding listEncodingOf(const WordList& words) {
    // The first word that is not UTF-8 settles it; an empty list counts as UTF-8.
    for (int position = 1; position <= words.count(); ++position)
        if (!text::isUtf8(words[position])) return text::Encoding::Latin1;
    return text::Encoding::Utf8;
}

WordList lettersOf(const WordList& words, const text::Language& language) {
    text::WordLetters fold(language, listEncodingOf(words));
    WordList letters;
    for (int position = 1; position <= words.count(); ++position) {
        const std::string_view word = fold.of(words[position]);
        letters.append(word.empty() ? std::string_view(&text::kNoLetter, 1) : word);
    }
    return letters;
}

}  // namespace lettrix
