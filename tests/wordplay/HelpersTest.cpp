/*
 * Runs small tables of words through the wordplay filters and checks both the verdict and the
 * explanation given for it. The filters for hidden words, alternate letters and deletions are
 * built from a text or a word, while those for charades and containers share one set of pieces
 * built by a fixture. Each filter table goes through the same checking function, so a new case is
 * usually one more row. The fodder adjustment and the helper functions under the filters are
 * checked directly on their return values.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "wordplay/Alternation.h"
#include "wordplay/Deletion.h"
#include "wordplay/Fodder.h"
#include "wordplay/HiddenWords.h"
#include "wordplay/WordPieces.h"

namespace lettrix::wordplay {
namespace {

struct FilterCase {
    const char* name;
    const char* word;
    bool matches;
    const char* explained;  // the explanation, or its start for a failing word
};

// The explanation is compared by its start only, so a failing word can be given as just "not" or
// "no split". The actual text is printed when the comparison fails.
void expectCase(const query::NamedFilter& filter, const FilterCase& c) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(filter.matches(c.word), c.matches) << c.word;
    EXPECT_TRUE(filter.explain(c.word).starts_with(c.explained)) << filter.explain(c.word);
}

TEST(HiddenFilter, FindsWordsForwardsAndReversedButNotTheTextsOwn) {
    const HiddenFilter filter("Sleep each night; stop spot!");
    // The text is read as one run of letters: "peach" is the p of "sleep" followed by "each", and
    // "ginhc" is found in "thginhcae", which is "each night" backwards. "stop" stays refused
    // although "spot" reversed spells it, because it is also a word of the text.
    const FilterCase cases[] = {
        {"across two words", "peach", true, "hidden in sleep each"},
        {"capitals and punctuation folded", "Peach", true, "hidden in sleep each"},
        {"inside one word", "lee", true, "hidden in sleep"},
        {"reversed across words", "hcae", true, "reversed in each"},
        {"reversed, spanning", "ginhc", true, "reversed in each night"},
        {"the text's own word", "sleep", false, "not hidden"},
        {"the text's own word, reversed elsewhere", "stop", false, "not hidden"},
        {"absent", "pear", false, "not hidden"},
        {"empty", "", false, "not hidden"},
    };
    for (const FilterCase& c : cases)
        expectCase(filter, c);
    // The name quotes the text as it was typed, capitals and punctuation included, even though
    // matching folds them.
    EXPECT_EQ(filter.name(), "--hidden \"Sleep each night; stop spot!\"");
}

TEST(HiddenFilter, PutsSpansOfWordsBeforeWordsInsideOne) {
    // "tart" takes the t of "cart" and the start of "arts", so it gets a lower rank than "art",
    // which lies within one word.
    const HiddenFilter filter("cart arts");
    // "art" lies inside "cart" and also across nothing else; "tar" spans.
    EXPECT_LT(filter.rank("tart"), filter.rank("art"));
    // "cr" exists only across the gap, as the last letter of "abc" and the first of "rat", so the
    // span found must cover two words and run forwards.
    const HiddenText text("abc rat");
    const std::optional<HiddenSpan> span = text.find("cr");
    // The test has to stop here when nothing is found, since the next lines dereference the
    // optional.
    ASSERT_TRUE(span);
    EXPECT_TRUE(span->spansWords());
    EXPECT_FALSE(span->reversed);
}

TEST(AlternateFilter, ReadsOddAndEvenLettersAcrossWords) {
    // The flag picks the odd places, counted from 1 over letters alone: b, e, e, f, a, t gives b,
    // e, a for odd and e, f, t for even. If the space counted, the second half would shift.
    EXPECT_EQ(alternateLetters("Bee fat", true), "bea");
    EXPECT_EQ(alternateLetters("Bee fat", false), "eft");
    const AlternateFilter filter("Bee fat");
    // A word may be any part of the odd or of the even letters, as "be" is of "bea". "beef" takes
    // neighbouring letters from both rows, so it is in neither.
    const FilterCase cases[] = {
        {"odd letters", "bea", true, "in the odd letters"},
        {"part of the odd letters", "be", true, "in the odd letters"},
        {"even letters", "eft", true, "in the even letters"},
        {"every letter", "beef", false, "in neither"},
        {"empty", "", false, "in neither"},
    };
    for (const FilterCase& c : cases)
        expectCase(filter, c);
}

TEST(AdjustFodder, TakesOutAndAddsLetters) {
    struct Case {
        const char* fodder;
        const char* minus;
        const char* plus;
        const char* letters;  // or nullptr for an error
    };
    // Letters are taken out one for one and without regard to case: "Stained" less N and E leaves
    // "staid", and "aa" cannot give up three a's. Whether anything is left is judged after the
    // addition, so "ab" less "ab" is an error, yet with "c" added it yields "c". A "?" in the
    // fodder passes through.
    const Case cases[] = {
        {"stained", "d", "", "staine"}, {"Stained", "NE", "", "staid"},
        {"listen", "", "a", "listena"}, {"ab?", "a", "", "b?"},
        {"stain", "x", "", nullptr},    {"aa", "aaa", "", nullptr},
        {"ab", "ab", "", nullptr},      {"ab", "ab", "c", "c"},
    };
    for (const Case& c : cases) {
        const FodderAdjust adjust = adjustFodder(c.fodder, c.minus, c.plus);
        SCOPED_TRACE(std::string(c.fodder) + " - " + c.minus + " + " + c.plus);
        // A null expectation means the adjustment must fail, so there are no letters to compare in
        // that case.
        if (c.letters) {
            EXPECT_TRUE(adjust.ok()) << adjust.error;
            EXPECT_EQ(adjust.letters, c.letters);
        } else {
            EXPECT_FALSE(adjust.ok());
        }
    }
    EXPECT_EQ(adjustFodder("stain", "x", "").error,
              "--minus \"x\": \"stain\" has no x to take out");
}

TEST(DeletionFilter, LabelsHeadEndAndHeart) {
    // "scow" has an even length, so its heart is the pair c and o and only "sw" is heartless.
    // "sow" drops the c alone and is therefore refused.
    const FilterCase cases[] = {
        {"headless", "cow", true, "headless scow"},
        {"endless", "sco", true, "endless scow"},
        {"heartless, even length: two letters", "sw", true, "heartless scow"},
        {"the word itself", "scow", false, "not"},
        {"one letter only off the heart", "sow", false, "not"},
    };
    const DeletionFilter filter("scow");
    for (const FilterCase& c : cases)
        expectCase(filter, c);
    // An odd length loses its one middle letter.
    const DeletionFilter odd("heart");
    // Of the five letters of "heart" only the third, the a, goes.
    EXPECT_EQ(odd.explain("hert"), "heartless heart");
    // One letter has nothing to spare. "ab" gives two results, "b" without its head and "a"
    // without its end; taking out its heart would leave no letters.
    EXPECT_TRUE(deletionsOf("a").empty());
    EXPECT_EQ(deletionsOf("ab").size(), 2u);
}

// The views point at string literals, so their characters outlive every test of the fixture.
class PiecesTest : public ::testing::Test {
  protected:
    std::vector<std::string_view> words{"sun", "flower", "wed", "ash", "row", "art", "stair",
                                        "car", "pet",    "no",  "s",   "x",   "j"};
    // This must stay below the word list: members are initialised in the order they are declared,
    // and the pieces are built from that list.
    WordPieces pieces{words};
};

TEST_F(PiecesTest, CharadeSplitsIntoListWordsAndAbbreviations) {
    const CharadeFilter filter(pieces);
    // A split needs two or three pieces, each a list word or an abbreviation. "sunn" passes
    // although n is not in the list, while "sunj" fails although j is, so being listed does not
    // make a single letter a piece. "carpetnosun" would need four pieces.
    const FilterCase cases[] = {
        {"two list words", "sunflower", true, "sun+flower"},
        {"three pieces", "carpetno", true, "car+pet+no"},
        {"an abbreviation: n for north", "sunn", true, "sun+n"},
        {"a single letter that is an abbreviation", "sunx", true, "sun+x"},
        {"a single letter of the list alone is no piece", "sunj", false, "no split"},
        {"four pieces are too many", "carpetnosun", false, "no split"},
        {"one piece alone is no charade", "sun", false, "no split"},
        {"unknown piece", "sunbeam", false, "no split"},
    };
    for (const FilterCase& c : cases)
        expectCase(filter, c);
}

TEST_F(PiecesTest, ContainerPutsOnePieceInsideAnother) {
    const ContainerFilter filter(pieces);
    // The outer piece must have letters on both sides of the inner one: "wed" opens into w and ed
    // around "ash". In "sasht" the outer "st" is not in the list and counts as an abbreviation.
    const FilterCase cases[] = {
        {"a word inside a word", "washed", true, "w(ash)ed"},
        {"inside an abbreviation: st, saint", "sasht", true, "s(ash)t"},
        {"a piece at the edge is a charade, not a container", "sunflower", false, "no word"},
        {"nothing inside", "wed", false, "no word"},
    };
    for (const FilterCase& c : cases)
        expectCase(filter, c);
}

}  // namespace
}  // namespace lettrix::wordplay
