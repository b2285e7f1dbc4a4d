/*
 * Runs a table of phrase requests through choosePhrases and checks the phrase fields it leaves in
 * a WordSourceRequest. Each row pairs the options asked for with an optional enumeration text,
 * which is parsed before the call. asksPhraseAnagrams gets the same pair and must agree with the
 * request's phraseAnagrams flag. Rows do not affect one another, since each starts from a fresh
 * request.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "query/PhraseChoice.h"

namespace lettrix::query {
namespace {

// Dereferences the parse result unchecked, so the text of a row has to be a valid enumeration such
// as "4,6".
Enumeration lengths(const std::string& text) {
    return *parseEnumeration(text).enumeration;
}

// Which phrases a search reads, and where the phrase anagrams stop, for
// each way of asking: the enumeration decides between an anagram's phrases
// and WordNet's, and a count is never cut short unless told to.
TEST(ChoosePhrases, JoinsTheEnumerationToWhatIsAsked) {
    struct Case {
        const char* name;
        PhraseAsk ask;
        std::optional<std::string> enumeration;
        bool phraseAnagrams;
        bool wordnetPhrases;
        // Empty means no bound, as when counting without a limit; 0 is a real bound and must stay
        // distinct from it.
        std::optional<std::size_t> maxPhrases;
    };
    const Case cases[] = {
        {"a number of words", {.words = 2, .anagram = true}, {}, true, false, 1000},
        {"an enumeration with the anagram", {.anagram = true}, "4,6", true, false, 1000},
        {"one word with the anagram", {.anagram = true}, "10", true, false, 1000},
        {"WordNet's phrases filtered",
         {.anagram = true, .wordnetPhrases = true},
         "4,6",
         false,
         true,
         1000},
        {"a meaning filters: several words imply WordNet's phrases",
         {.anagram = true, .meaning = true},
         "3,5",
         false,
         true,
         1000},
        {"several words without an anagram", {}, "3,5", false, true, 1000},
        {"one word without an anagram", {}, "8", false, false, 1000},
        {"several words, single ones read", {.singleWords = true}, "3,5", false, false, 1000},
        {"no enumeration", {}, {}, false, false, 1000},
        {"a count counts them all", {.words = 2, .counting = true}, {}, true, false, {}},
        {"a count up to a limit", {.words = 2, .limit = 5, .counting = true}, {}, true, false, 5},
        {"a listing up to a limit", {.words = 2, .limit = 0}, {}, true, false, 0},
    };
    for (const Case& c : cases) {
        WordSourceRequest source;
        // No row expects 99, so a choosePhrases that left the field alone would fail all of them.
        source.maxPhrases = 99;  // replaced
        const std::optional<Enumeration> enumeration =
            c.enumeration ? std::optional(lengths(*c.enumeration)) : std::nullopt;
        choosePhrases(source, c.ask, enumeration);
        EXPECT_EQ(source.phraseAnagrams, c.phraseAnagrams) << c.name;
        EXPECT_EQ(asksPhraseAnagrams(c.ask, enumeration), c.phraseAnagrams) << c.name;
        EXPECT_EQ(source.wordnetPhrases, c.wordnetPhrases) << c.name;
        EXPECT_EQ(source.maxPhrases, c.maxPhrases) << c.name;
        // Only an asked number of words arrives here: the rows with "4,6" expect 0, not 2.
        EXPECT_EQ(source.phraseWords, c.ask.words.value_or(0)) << c.name;
    }
}

}  // namespace
}  // namespace lettrix::query
