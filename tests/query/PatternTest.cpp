#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Pattern.h"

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
        {"[e-a]", "range e-a at position 2 runs backwards"},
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
    const PatternCompile compiled = Pattern::compile("a\n\x1b[");
    ASSERT_FALSE(compiled.ok());
    EXPECT_EQ(compiled.error, "pattern \"a\\x0a\\x1b[\": the [ at position 4 is never closed");
}

}  // namespace
}  // namespace lettrix::query
