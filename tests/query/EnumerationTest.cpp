/*
 * Checks how an enumeration such as "3,5" is read, refused, matched against phrases and used to
 * join words. The first two tests look at the result of parseEnumeration: lengths and joiners on
 * success, a one-line error otherwise. The later two parse a text known to be good and work on the
 * enumeration taken out of that result.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "query/Enumeration.h"

namespace lettrix::query {
namespace {

struct ParseCase {
    const char* text;
    std::vector<std::size_t> lengths;
    // One character for each gap between words, so one fewer than the lengths: a comma becomes a
    // blank and a hyphen stays, and "3,2-4" gives a blank, then a hyphen.
    const char* joiners;
};

TEST(Enumeration, ReadsTheWaysPuzzlesPrintIt) {
    // The eight ones and the 64 are the largest inputs taken; nine ones and 65 are refused in the
    // next test.
    const std::vector<ParseCase> cases = {
        {"8", {8}, ""},
        {"4,6", {4, 6}, " "},
        {"4-6", {4, 6}, "-"},
        {"(3,5)", {3, 5}, " "},
        {" ( 3 , 2-4 ) ", {3, 2, 4}, " -"},
        {"1,1,1,1,1,1,1,1", {1, 1, 1, 1, 1, 1, 1, 1}, "       "},
        {"64", {64}, ""},
    };
    for (const auto& c : cases) {
        const EnumerationParse parsed = parseEnumeration(c.text);
        // Stops here on a failed parse, since the lines below reach into the enumeration.
        ASSERT_TRUE(parsed.ok()) << c.text << ": " << parsed.error;
        EXPECT_EQ(parsed.enumeration->lengths, c.lengths) << c.text;
        EXPECT_EQ(parsed.enumeration->joiners, c.joiners) << c.text;
    }
}

TEST(Enumeration, RefusesWhatIsNotAnEnumeration) {
    // The long run of nines does not fit in 64 bits and must be refused, not wrapped round to a
    // small length.
    for (const char* text : {"",
                             " ",
                             "()",
                             "(3,5",
                             "3,5)",
                             "a",
                             "3,",
                             ",3",
                             "3,,5",
                             "3--5",
                             "3 5",
                             "0",
                             "3,0",
                             "65",
                             "99999999999999999999999",
                             "-3",
                             "+3",
                             "3.5",
                             "1,1,1,1,1,1,1,1,1",
                             "3;5",
                             "(3)(5)"}) {
        const EnumerationParse parsed = parseEnumeration(text);
        EXPECT_FALSE(parsed.ok()) << '"' << text << "\" was taken";
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
        // Searching backwards from position 0 can match only at the start, so this asks for a
        // prefix.
        EXPECT_EQ(parsed.error.rfind("enumeration \"", 0), 0u) << parsed.error;
    }
}

TEST(Enumeration, MatchesWordLengthsAndJoiners) {
    struct Case {
        const char* enumeration;
        std::vector<const char*> match;
        std::vector<const char*> miss;
    };
    // Total size is not enough: "icec ream" has the nine characters of "ice cream", but its blank
    // comes after four letters instead of three.
    const std::vector<Case> cases = {
        {"3,5",
         {"ice cream", "hot water"},
         {"ice-cream", "icecream", "ice  cream", "ice cream ", "icec ream", "ice cre am",
          "ice creams", ""}},
        {"3-5", {"ice-cream"}, {"ice cream", "ice-cre-am"}},
        {"5,2,4", {"piece of cake"}, {"piece of-cake", "piece of cakes"}},
        {"8", {"icecream"}, {"ice cream", "icecrea", "ice-cream"}},
    };
    for (const auto& c : cases) {
        // Copies the enumeration, because the parse result is a temporary that is gone after this
        // line.
        const auto enumeration = *parseEnumeration(c.enumeration).enumeration;
        for (const char* phrase : c.match)
            EXPECT_TRUE(enumeration.matches(phrase)) << c.enumeration << " missed " << phrase;
        for (const char* phrase : c.miss)
            EXPECT_FALSE(enumeration.matches(phrase)) << c.enumeration << " took " << phrase;
    }
}

TEST(Enumeration, JoinsWordsAsItJoinsThem) {
    const auto spaced = *parseEnumeration("4,6").enumeration;
    EXPECT_EQ(spaced.join({"moon", "starer"}), "moon starer");
    // Joiners are not counted: 4 + 6 is 10, though "moon starer" has 11 characters.
    EXPECT_EQ(spaced.letterCount(), 10u);
    const auto mixed = *parseEnumeration("5,2-4").enumeration;
    EXPECT_EQ(mixed.join({"state", "of", "play"}), "state of-play");
    EXPECT_EQ(mixed.wordCount(), 3u);
}

}  // namespace
}  // namespace lettrix::query
