// An arbitrary pattern (letter variables included) and arbitrary letter
// tiles of every rule, checked against the plain readings of the same rules
// on built-in and arbitrary words: a pattern must
// be refused exactly when the plain reading finds it malformed, and must
// match exactly the words the plain reading matches; likewise the tiles. The
// tiles' text is also read as a crossword enumeration.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "query/Enumeration.h"
#include "query/LetterTiles.h"
#include "query/Pattern.h"
#include "tests/support/PlainQuery.h"

namespace {

const std::vector<std::string>& builtInWords() {
    static const std::vector<std::string> words = {"",
                                                   "a",
                                                   "A",
                                                   "e",
                                                   "ing",
                                                   "sing",
                                                   "singing",
                                                   "abc",
                                                   "banana",
                                                   "ababa",
                                                   "tree",
                                                   "TrEe",
                                                   "o'clock",
                                                   "a-b",
                                                   "a?b",
                                                   "a*b",
                                                   "[ab]",
                                                   "caf\xc3\xa9",
                                                   "\xff",
                                                   "e e",
                                                   "zzzzzz",
                                                   "retains",
                                                   "nastier",
                                                   "level",
                                                   "Refer",
                                                   "abab",
                                                   "don't",
                                                   "e-mail",
                                                   "a1a",
                                                   std::string(70, 'a'),
                                                   std::string(300, 'e') + "s"};
    return words;
}

constexpr std::size_t kLongestPlainWord = 40;

[[noreturn]] void fail(const char* what, const std::string& text, const std::string& word) {
    std::fprintf(stderr, "%s: \"%s\" on \"%s\"\n", what, text.c_str(), word.c_str());
    std::abort();
}

void checkPattern(const std::string& text, const std::vector<std::string>& words) {
    const lettrix::query::PatternCompile fast = lettrix::query::Pattern::compile(text);
    const auto plain = lettrix::testing::PlainPattern::read(text);
    if (fast.ok() != plain.has_value()) fail("pattern refused by one reading only", text, "");
    if (!fast.ok()) {
        if (fast.error.empty() || fast.error.find('\n') != std::string::npos)
            fail("error not one line", text, fast.error);
        return;
    }
    // The plain reading tries letter variables by brute force, as many ways
    // as a word's length to the power of the stars: it reads long words only
    // for patterns without them. The fast matcher still reads every word.
    const bool variables = text.find_first_of("123456789") != std::string::npos;
    for (const std::string& word : words) {
        const bool fastMatch = fast.pattern->matches(word);
        if (variables && word.size() > kLongestPlainWord) continue;
        if (fastMatch != plain->matches(word)) fail("pattern disagrees", text, word);
    }
}

void checkTiles(std::uint8_t ruleNumber, const std::string& letters,
                const std::vector<std::string>& words) {
    using lettrix::query::TileRule;
    const TileRule rule = static_cast<TileRule>(ruleNumber % 6);
    const auto plainRule = static_cast<lettrix::testing::PlainRule>(ruleNumber % 6);
    const lettrix::query::TilesParse fast = lettrix::query::LetterTiles::parse(rule, letters);
    if (!fast.ok()) return;
    for (const std::string& word : words)
        if (fast.tiles->matches(word) != lettrix::testing::plainTiles(plainRule, letters, word))
            fail("tiles disagree", letters, word);
}

// An enumeration is refused with one line, or read into lengths that join
// back into a phrase it matches, and into no phrase of another shape.
void checkEnumeration(const std::string& text, const std::vector<std::string>& words) {
    using lettrix::query::Enumeration;
    const auto parsed = lettrix::query::parseEnumeration(text);
    if (!parsed.ok()) {
        if (parsed.error.empty() || parsed.error.find('\n') != std::string::npos)
            fail("enumeration error not one line", text, parsed.error);
        return;
    }
    const Enumeration& e = *parsed.enumeration;
    if (e.lengths.empty() || e.lengths.size() > Enumeration::kMostWords ||
        e.joiners.size() + 1 != e.lengths.size())
        fail("enumeration has a wrong shape", text, "");
    std::vector<std::string> parts;
    for (const std::size_t length : e.lengths) {
        if (length == 0 || length > Enumeration::kLongestWord)
            fail("enumeration length out of range", text, "");
        parts.emplace_back(length, 'x');
    }
    const std::string phrase = e.join(std::vector<std::string_view>(parts.begin(), parts.end()));
    if (!e.matches(phrase)) fail("enumeration misses its own phrase", text, phrase);
    if (e.matches(phrase + "x") || e.matches(phrase.substr(1)))
        fail("enumeration takes a phrase of another length", text, phrase);
    for (const std::string& word : words)
        if (e.matches(word) && word.size() != e.letterCount() + e.joiners.size())
            fail("enumeration takes a word of another length", text, word);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string pattern = input.ConsumeRandomLengthString(64);
    const std::uint8_t rule = input.ConsumeIntegral<std::uint8_t>();
    const std::string letters = input.ConsumeRandomLengthString(24);
    std::vector<std::string> words = builtInWords();
    while (input.remaining_bytes() > 0 && words.size() < builtInWords().size() + 8)
        words.push_back(input.ConsumeRandomLengthString(40));
    checkPattern(pattern, words);
    checkTiles(rule, letters, words);
    checkEnumeration(letters, words);
    return 0;
}
