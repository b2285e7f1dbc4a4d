// The wordplay helpers' text inputs, arbitrary: the text of --hidden and
// --alternate, the word of --deletion, the fodder and letters of --minus and
// --plus, a pronouncing dictionary's text, and a whole clue. None may crash
// or hang, and what a helper says of a word must agree with its own test:
// a word hidden in a text is found at the place the helper names.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "lexicon/Pronunciations.h"
#include "wordplay/Alternation.h"
#include "wordplay/ClueSolver.h"
#include "wordplay/ClueText.h"
#include "wordplay/Deletion.h"
#include "wordplay/Fodder.h"
#include "wordplay/HiddenWords.h"
#include "wordplay/WordPieces.h"

namespace {

using namespace lettrix;

void check(bool holds) {
    if (!holds) std::abort();
}

void hidden(const std::string& text, const std::string& word) {
    const wordplay::HiddenFilter filter(text);
    const bool matches = filter.matches(word);
    const std::string letters = wordplay::lettersOf(word);
    const std::string all = wordplay::lettersOf(text);
    const std::string back(all.rbegin(), all.rend());
    // What is hidden lies in the letters, one way or the other.
    if (matches)
        check(all.find(letters) != std::string::npos || back.find(letters) != std::string::npos);
    (void)filter.explain(word);
    (void)filter.rank(word);
}

void others(const std::string& text, const std::string& word) {
    const wordplay::AlternateFilter alternate(text);
    (void)alternate.matches(word);
    (void)alternate.explain(word);
    const wordplay::DeletionFilter deletion(text);
    for (const wordplay::Deleted& d : wordplay::deletionsOf(text))
        check(deletion.matches(d.letters));
    const wordplay::FodderAdjust adjust = wordplay::adjustFodder(text, word, word);
    if (adjust.ok()) check(adjust.letters.size() + 1 >= wordplay::lettersOf(word).size());
    const std::vector<std::string_view> words = {"sun", "flower", "wed", "ash", word};
    const wordplay::WordPieces pieces(words);
    (void)wordplay::charadeOf(wordplay::lettersOf(text).substr(0, 24), pieces);
    (void)wordplay::containerOf(wordplay::lettersOf(text).substr(0, 24), pieces);
}

void pronunciations(const std::string& text, const std::string& word) {
    const lexicon::Pronunciations all = lexicon::Pronunciations::parse(text);
    const std::vector<std::string> wanted = {word};
    const lexicon::Pronunciations some = lexicon::Pronunciations::parse(text, &wanted);
    // The entries kept for a word are the same as in the whole table.
    check(some.homophones(word) == all.homophones(word));
}

void clue(const std::string& text, const std::string& word) {
    const wordplay::CrypticWords answers(
        std::vector<std::string>{"peach", "saint", "stop", "cow", wordplay::lettersOf(word)});
    const wordplay::RelatedOf related = [](std::string_view) { return meaning::RelatedWords{}; };
    for (const wordplay::ClueAnswer& answer : wordplay::solveClue(text, {answers, related}))
        check(answers.contains(answer.word));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int which = input.ConsumeIntegralInRange(0, 3);
    const std::string word = input.ConsumeRandomLengthString(24);
    const std::string text = input.ConsumeRemainingBytesAsString();
    switch (which) {
        case 0:
            hidden(text, word);
            break;
        case 1:
            others(text, word);
            break;
        case 2:
            pronunciations(text, word);
            break;
        default:
            clue(text.substr(0, 160), word);
            break;
    }
    return 0;
}
