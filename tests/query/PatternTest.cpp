#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "query/Pattern.h"

namespace lettrix::query {
namespace {

// One pattern, the words it must match and the words it must not.
struct PatternCase {
    const char* pattern;
    std::vector<std::string> match;
    std::vector<std::string> miss;
};

void expectCases(const std::vector<PatternCase>& cases) {
    for (const auto& c : cases) {
        const PatternCompile compiled = Pattern::compile(c.pattern);
        ASSERT_TRUE(compiled.ok()) << c.pattern << ": " << compiled.error;
        for (const auto& word : c.match)
            EXPECT_TRUE(compiled.pattern->matches(word)) << c.pattern << " should match " << word;
        for (const auto& word : c.miss)
            EXPECT_FALSE(compiled.pattern->matches(word)) << c.pattern << " matched " << word;
    }
}

TEST(Pattern, LettersMatchThemselvesInEitherCaseAndTheWholeWord) {
    expectCases({
        {"tree", {"tree", "TREE", "Tree"}, {"tre", "trees", "atree", "treex", "free", ""}},
        {"TrEe", {"tree", "TREE"}, {"trees"}},
        // Characters with no meaning of their own stand for themselves.
        {"o'clock", {"o'clock", "O'Clock"}, {"oclock", "o-clock"}},
        {"a-b]c^!", {"a-b]c^!"}, {"a-b]c^"}},
        {"", {""}, {"a"}},
    });
}

TEST(Pattern, QuestionMarkAndDotTakeExactlyOneCharacter) {
    expectCases({
        {"?r?s??e", {"erasure", "crusade", "trustee"}, {"arising", "erasures", "erasur"}},
        {"c.t", {"cat", "cut", "c t", "c\xfft"}, {"ct", "cart"}},
        {"???", {"abc", "xyz"}, {"ab", "abcd", ""}},
    });
}

TEST(Pattern, StarTakesAnyRunAlsoNone) {
    expectCases({
        {"*", {"", "a", "anything"}, {}},
        {"**", {"", "ab"}, {}},
        {"*ing", {"ing", "sing", "singing"}, {"sings", "in", "ingx"}},
        {"un*", {"un", "undo", "unununun"}, {"u", "sun"}},
        {"un*ing", {"uning", "undoing", "unsunging"}, {"unin", "uing", "unsung"}},
        // Head and tail must not share characters: "aba" is too short.
        {"ab*ba", {"abba", "abxba", "ababa"}, {"aba", "ab", "ba"}},
        {"*a*b*c*", {"abc", "xaybzc", "cabbac", "aabbcc"}, {"cba", "ab", "bca", "acb"}},
        // The middle segments in order and without overlap; the greedy
        // leftmost placement must not rule out a later fit.
        {"*aa*ab*", {"aaab", "aaxab", "aaaab"}, {"aab", "abaa"}},
        {"x*ab*ab*y", {"xababy", "xabzaby", "xaabaaby"}, {"xaby", "xabby", "xababayz"}},
        {"*ana*", {"banana", "ana"}, {"an", "bnaa"}},
        {"s*s", {"ss", "sees"}, {"s"}},
        // Two occurrences that overlap are one, not two.
        {"*aba*aba*", {"abaaba", "abaxaba", "ababaaba"}, {"ababa", "ababaxx", "xxababa"}},
        {"*ss*", {"ss", "xssx"}, {"s", "sxs"}},
        // The middle reads every byte as it is.
        {"*-*", {"o-clock", "-"}, {"o\rclock", "oclock"}},
    });
}

TEST(Pattern, SetsNegatedSetsAndRanges) {
    expectCases({
        {"[bc]at", {"bat", "cat", "Cat"}, {"at", "hat", "bcat"}},
        {"[^bc]at", {"hat", "rat", "?at"}, {"bat", "cat", "Bat", "at"}},
        {"[!bc]at", {"hat"}, {"bat", "cat"}},
        {"[a-e]x", {"ax", "cx", "ex", "Cx"}, {"fx", "zx", "x"}},
        {"[A-E]x", {"ax", "Ex"}, {"fx"}},
        {"[x-za-c]", {"y", "b", "Z"}, {"d", "w"}},
        {"[^a-y]", {"z", "1"}, {"a", "m", "y", ""}},
        // A '-' first or last stands for itself, as does any other character.
        {"[-a]", {"-", "a"}, {"b"}},
        {"[a-]", {"-", "a"}, {"b"}},
        {"[*?]", {"*", "?"}, {"a"}},
        {"[@#]", {"@", "#"}, {"a", "b"}},
        {"[0-9]?", {"1a", "90"}, {"a1"}},
    });
}

TEST(Pattern, VowelsAndConsonants) {
    expectCases({
        {"@", {"a", "e", "i", "o", "u", "A", "U"}, {"y", "b", "1", ""}},
        {"#", {"b", "y", "z", "B"}, {"a", "e", "1", "-", "\xe9"}},
        {"#@#@#", {"tamed", "local"}, {"least", "robots"}},
        {"*@@@*", {"queue", "beautiful"}, {"beats"}},
    });
}

// Runs between stars longer than 64 positions are searched another way than
// short ones; both must place them the same.
// A word of up to sixteen bytes has its runs between stars placed all at
// once, a longer one byte by byte: the same words of either length match.
TEST(Pattern, RunsBetweenStarsOnWordsAroundSixteenBytes) {
    expectCases({
        {"*@@@*",
         {"beautiful", "queueing", "BEAUTY", "xxxxxxxxxxxxxaei", "xxxxxxxxxxxxxxaei", "beauty's"},
         {"cat", "xxxxxxxxxxxxxxae", "xxxxxxxxxxxxxxxae", "aeXi"}},
        {"*o'c*", {"o'clock", "xxxxxxxxxxxxxo'c", "xxxxxxxxxxxxxxxo'c"}, {"oclock", "o-c"}},
        {"a*-*-*z", {"a-b-z", "a--z", "ax-xxxxxxxx-xxxz", "ax-xxxxxxxxx-xxxz"}, {"a-z", "a-bz"}},
        {"*[^s]s[^s]*",
         {"ast", "east", "xxxxxxxxxxxxxxsx", "xxxxxxxxxxxxxxxsx"},
         {"sss", "ss", "s", "ass", "xxxxxxxxxxxxxxxs"}},
        {"*e?e*",
         {"eve", "e e", "xxxxxxxxxxxxxeqe", "xxxxxxxxxxxxxxeqe"},
         {"ee", "xxxxxxxxxxxxxxee"}},
    });
}

TEST(Pattern, LongRunsBetweenStars) {
    const auto join = [](std::initializer_list<std::string_view> parts) {
        std::string out;
        for (const auto part : parts)
            out += part;
        return out;
    };
    for (const std::size_t run : {63u, 64u, 65u, 130u}) {
        const std::string as(run, 'a');
        const std::string_view shorter = std::string_view(as).substr(1);
        const PatternCompile compiled = Pattern::compile(join({"x*", as, "b*", as, "*y"}));
        ASSERT_TRUE(compiled.ok()) << compiled.error;
        const Pattern& p = *compiled.pattern;
        EXPECT_TRUE(p.matches(join({"x", as, "b", as, "y"}))) << run;
        EXPECT_TRUE(p.matches(join({"xa", as, "b-", as, "ay"}))) << run;
        EXPECT_TRUE(p.matches(join({"x", as, "ab", as, "y"}))) << run;
        // One a short, before or after the b; the b missing.
        EXPECT_FALSE(p.matches(join({"x", shorter, "b", as, "y"}))) << run;
        EXPECT_FALSE(p.matches(join({"x", as, "b", shorter, "y"}))) << run;
        EXPECT_FALSE(p.matches(join({"x", as, as, "y"}))) << run;
    }
}

// Thousands of runs between stars: the later ones are searched without a
// table of their own and must be placed just the same.
TEST(Pattern, ManyRunsBetweenStars) {
    std::string pattern = "*", word, shortWord;
    for (int i = 0; i < 5000; ++i) {
        const char letter = static_cast<char>('a' + i % 26);
        pattern.append(1, letter).append("?*");
        word.append(1, letter).append("-");
    }
    const PatternCompile compiled = Pattern::compile(pattern);
    ASSERT_TRUE(compiled.ok());
    EXPECT_TRUE(compiled.pattern->matches(word));
    EXPECT_TRUE(compiled.pattern->matches("x" + word + "x"));
    char& late = word[word.size() - 4];
    late = static_cast<char>(late - 'a' + 'A');  // either case
    EXPECT_TRUE(compiled.pattern->matches(word));
    late = '-';  // the last but one run no longer fits
    EXPECT_FALSE(compiled.pattern->matches(word));
    EXPECT_FALSE(compiled.pattern->matches(word.substr(1)));
}

// Digits 1-9 are letters: the same digit the same letter, different digits
// different letters, and no digit a letter the pattern writes out.
TEST(Pattern, DigitsAreLetterVariables) {
    expectCases({
        {"12321", {"level", "refer", "civic", "RaDaR"}, {"madam1", "aaaaa", "abcda", "lever"}},
        // A variable is never a literal letter of the pattern, wherever it is.
        {"1a1", {"bab", "eae"}, {"aaa", "bcb", "ete"}},
        {"a1", {"ab", "az"}, {"aa", "a1", "a'"}},
        {"1*1", {"aa", "dead", "stress", "Dad"}, {"a", "ab", "dog", "1x1"}},
        {"?1221?", {"xabbay", "baooaz"}, {"coffee", "baaaaz"}},
        {"[aeiou]1*1", {"eses", "axx", "oddly-d"}, {"abac", "ebbc", "bxx"}},
        {"11", {"aa", "zZ"}, {"ab", "11", "--", "\xe9\xe9"}},
        {"12", {"ab"}, {"aa", "a1"}},
        {"1*2*1*2", {"abab", "axbyazb"}, {"aaaa", "abba", "abcd"}},
        // The middle placements that fit the classes first may not bind.
        {"*1?1*", {"xabcbx", "aaa", "banana"}, {"abcd", "abcabc"}},
        {"*12*21*", {"abxyba", "abba"}, {"abab", "aabb"}},
        // One variable alone between stars: its count decides. With two,
        // their order does too.
        {"*1*1*1*", {"banana", "AbAcA", "x-x-x"}, {"abcabd", "aa-", ""}},
        {"*1*2*1*", {"aba", "abca"}, {"aab", "aabb"}},
        // A letter five times over: more repeats than the quick count keeps.
        {"*11111*", {"aaaaa", "xAaaaay"}, {"aaaa", "aaaabaaaa", "ababababa"}},
        {"1*11*1*1", {"abaacaada", "aaaaa"}, {"abaacaad", "aaaa"}},
        // Inside a set a digit stands for itself, and 0 is never a variable.
        {"[1-3]0", {"10", "30"}, {"a0", "1a"}},
    });
}

TEST(Pattern, VariablesTakeAFewStarsOnly) {
    EXPECT_TRUE(Pattern::compile("*1*1*1*").ok());
    const PatternCompile many = Pattern::compile("*1*1*1*1*");
    ASSERT_FALSE(many.ok());
    EXPECT_NE(many.error.find("at most 4 stars"), std::string::npos) << many.error;
    EXPECT_TRUE(Pattern::compile("*a*b*c*d*e*").ok());
}

// A long word that only a late placement of the variables fits.
TEST(Pattern, VariablesAcrossStarsOnLongWords) {
    const PatternCompile compiled = Pattern::compile("*1*1*1*");
    ASSERT_TRUE(compiled.ok());
    std::string word;
    for (int i = 0; i < 300; ++i)
        word += static_cast<char>('a' + i % 26);
    EXPECT_TRUE(compiled.pattern->matches(word));
    EXPECT_FALSE(compiled.pattern->matches(word.substr(0, 52)));
}

TEST(Pattern, LengthBoundsFollowTheStars) {
    const struct {
        const char* pattern;
        std::size_t min;
        std::size_t max;
    } cases[] = {
        {"abc", 3, 3},
        {"a?[bc]@#", 5, 5},
        {"*", 0, Pattern::kUnbounded},
        {"a*b*c", 3, Pattern::kUnbounded},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        const PatternCompile compiled = Pattern::compile(c.pattern);
        ASSERT_TRUE(compiled.ok()) << c.pattern;
        EXPECT_EQ(compiled.pattern->minLength(), c.min) << c.pattern;
        EXPECT_EQ(compiled.pattern->maxLength(), c.max) << c.pattern;
    }
}

TEST(Pattern, MalformedPatternsAreOneLineErrors) {
    const struct {
        const char* pattern;
        const char* says;
    } cases[] = {
        {"a[bc", "[ at position 2 is never closed"},
        {"[", "[ at position 1 is never closed"},
        {"[^", "never closed"},
        {"[a-", "never closed"},
        {"ab[]", "set at position 3 is empty"},
        {"[]]", "set at position 1 is empty"},
        {"[^]x", "set at position 1 is empty"},
        {"[!]", "empty"},
        {"[e-a]", "range \"e-a\" at position 2 runs backwards"},
        {"[Z-a]", "runs backwards"},
    };
    for (const auto& c : cases) {
        const PatternCompile compiled = Pattern::compile(c.pattern);
        EXPECT_FALSE(compiled.ok()) << c.pattern;
        EXPECT_NE(compiled.error.find(c.says), std::string::npos) << compiled.error;
        EXPECT_NE(compiled.error.find(std::string("\"") + c.pattern + "\""), std::string::npos)
            << compiled.error;
        EXPECT_EQ(compiled.error.find('\n'), std::string::npos) << compiled.error;
    }
}

TEST(Pattern, ErrorLineEscapesBytesThatWouldBreakIt) {
    const struct {
        const char* pattern;
        const char* error;
    } cases[] = {
        {"a\n\x1b[", "pattern \"a\\x0a\\x1b[\": the [ at position 4 is never closed"},
        {"[a-\n]", "pattern \"[a-\\x0a]\": the range \"a-\\x0a\" at position 2 runs backwards"},
        {"\"\\[", "pattern \"\\x22\\x5c[\": the [ at position 3 is never closed"},
    };
    for (const auto& c : cases) {
        const PatternCompile compiled = Pattern::compile(c.pattern);
        ASSERT_FALSE(compiled.ok());
        EXPECT_EQ(compiled.error, c.error);
    }
}

}  // namespace
}  // namespace lettrix::query
