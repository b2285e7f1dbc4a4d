/*
 * Checks the word length chart from counting to drawing: a word list is reduced to one count per
 * length from 2 to 22 plus a total, and those counts become text lines and bars on a canvas. The
 * tests build lists in memory, count them and either read the counts directly or draw them on a
 * fake canvas that records each item, so positions, sizes and texts can be compared exactly. Bars
 * and lines are recorded from length 2 upwards, so the entry for a length sits at index length -
 * 2.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/Fakes.h"
#include "tools/LengthHistogram.h"
#include "wordlist/WordList.h"

namespace lettrix {
namespace {

using testing::DrawnItem;
using testing::FakeCanvas;

// Appends straight to the list with no file parsing in between, so empty strings and bytes above
// 127 reach append() just as the test wrote them.
WordList makeList(const std::vector<std::string>& lines) {
    WordList words;
    for (const std::string& line : lines)
        words.append(line);
    return words;
}

std::vector<std::string> wordsOfLength(int length, int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count),
                                    std::string(static_cast<std::size_t>(length), 'q'));
}

// The chart as it is drawn on a canvas that held something else before.
FakeCanvas drawnChart(const WordList& words) {
    FakeCanvas canvas;
    // This leftover text would stay among the recorded items, and upset the counts and comparisons
    // of the tests, if drawing did not clear the canvas first.
    canvas.print("Searched:   45 %      123   words found", true);
    drawLengthHistogram(countWordLengths(words), canvas);
    return canvas;
}

TEST(LengthHistogram, CountsEachLengthFromTwoToTwentyTwo) {
    std::vector<std::string> lines = {"", "a", "ab", "cd", "abc", "\xe9\xe9"};
    // 1, 4, 3, 2, 1, 4, 3, 2, 1, 4, 3 words of the lengths 0, 3, ..., 30.
    for (int length = 0; length <= 30; length += 3) {
        // The remainder plus one gives 1 to 4 words, never none, and neighbouring steps differ, so
        // a count stored under the wrong length shows up. Length 15 gives 15 % 4 + 1 = 4 words.
        const auto some = wordsOfLength(length, length % 4 + 1);
        lines.insert(lines.end(), some.begin(), some.end());
    }
    const LengthCounts counts = countWordLengths(makeList(lines));

    // Lengths 0, 1 and 24 to 30 are in no count; "\xe9\xe9" is two bytes long.
    const std::map<int, int> expected = {{2, 3},  {3, 5},  {6, 3},  {9, 2},
                                         {12, 1}, {15, 4}, {18, 3}, {21, 2}};
    // Starts at 0 rather than 2 to prove that the entries for lengths 0 and 1 stay zero although
    // the list holds such words.
    for (int length = 0; length <= 22; ++length) {
        const auto found = expected.find(length);
        EXPECT_EQ(counts.byLength[length], found == expected.end() ? 0 : found->second) << length;
    }
    EXPECT_EQ(counts.total, 23);
}

TEST(LengthHistogram, TwentyTwoLettersCountAndTwentyThreeDoNot) {
    const LengthCounts counts =
        countWordLengths(makeList({std::string(22, 'a'), std::string(23, 'a'), "a"}));
    EXPECT_EQ(counts.byLength[22], 1);
    EXPECT_EQ(counts.total, 1);
    EXPECT_EQ(histogramLines(counts)[20], " 22 :   1 ");
    EXPECT_EQ(histogramLines(counts).back(), "Total words above:   1 ");
}

TEST(LengthHistogram, EmptyListDrawsZeroBarsZeroCountsAndZeroTotal) {
    const FakeCanvas canvas = drawnChart(WordList());

    const auto bars = canvas.ofKind(DrawnItem::Kind::Rectangle);
    // An ASSERT, not an EXPECT, because the loop below indexes the bars and must not run past a
    // shorter vector.
    ASSERT_EQ(bars.size(), 21u);
    for (int length = 2; length <= 22; ++length) {
        const DrawnItem& bar = bars[static_cast<std::size_t>(length - 2)];
        SCOPED_TRACE(length);
        EXPECT_EQ(bar.x, 1500);
        // A count of zero still draws a bar, with its right edge on its left edge at 1500.
        EXPECT_EQ(bar.toX, 1500);
        EXPECT_EQ(bar.y, 100 + 300 * length);
        EXPECT_EQ(bar.toY, 200 + 300 * length);
        EXPECT_EQ(bar.colour, (Rgb{0, 0, 0}));
    }
    const auto texts = canvas.texts();
    ASSERT_EQ(texts.size(), 23u);
    EXPECT_EQ(texts.front(), " 2 :   0 ");
    EXPECT_EQ(texts[20], " 22 :   0 ");
    // The empty text is the spacer between the line for 22 and the total, which makes 21 + 2 = 23
    // texts.
    EXPECT_EQ(texts[21], "");
    EXPECT_EQ(texts[22], "Total words above:   0 ");
}

TEST(LengthHistogram, WordsOutsideTwoToTwentyTwoDrawTheEmptyChart) {
    const FakeCanvas empty = drawnChart(WordList());
    const FakeCanvas outside =
        drawnChart(makeList({"", "a", "b", std::string(23, 'z'), std::string(40, 'z')}));
    // Comparing all items covers the total as well: it must leave out these five words, not just
    // the bars.
    EXPECT_EQ(outside.items, empty.items);
}

TEST(LengthHistogram, EachLineStartsAtTheLeftLevelWithItsBarsBottom) {
    auto lines = wordsOfLength(2, 96);
    const auto longest = wordsOfLength(22, 3);
    lines.insert(lines.end(), longest.begin(), longest.end());
    const FakeCanvas canvas = drawnChart(makeList(lines));

    const auto texts = canvas.ofKind(DrawnItem::Kind::Text);
    ASSERT_EQ(texts.size(), 23u);
    for (int length = 2; length <= 22; ++length) {
        const DrawnItem& line = texts[static_cast<std::size_t>(length - 2)];
        EXPECT_EQ(line.x, 0) << length;
        EXPECT_EQ(line.y, 200 + 300 * length) << length;
        EXPECT_EQ(line.fontSize, 14) << length;
    }
    EXPECT_EQ(texts[0].text, " 2 :   96 ");
    EXPECT_EQ(texts[20].text, " 22 :   3 ");
    // The total stands two text lines below the line for 22.
    EXPECT_EQ(texts[22].x, 0);
    // One line height is taken by the empty spacer, the other by the step to the total.
    EXPECT_EQ(texts[22].y, texts[20].y + 2 * FakeCanvas::lineHeight(14));
    EXPECT_EQ(texts[22].text, "Total words above:   99 ");
}

TEST(LengthHistogram, BarWidthIsTheExactQuarterOfTheCount) {
    const FakeCanvas canvas = drawnChart(makeList(wordsOfLength(5, 97)));
    const auto bars = canvas.ofKind(DrawnItem::Kind::Rectangle);
    ASSERT_EQ(bars.size(), 21u);
    // 97 / 4 = 24.25 is added to the left edge at 1500; whole-number division would end the bar at
    // 1524. The value is exact in binary, so plain equality is enough.
    EXPECT_EQ(bars[3].toX, 1524.25);
    EXPECT_EQ(bars[3].toY, 1700);
}

TEST(LengthHistogram, SecondRunDrawsTheSameChartOnAClearedCanvas) {
    const WordList words = makeList({"ab", "abc", "abcd", "bc", std::string(22, 'x')});
    FakeCanvas once;
    drawLengthHistogram(countWordLengths(words), once);
    FakeCanvas twice = drawnChart(words);
    drawLengthHistogram(countWordLengths(words), twice);

    EXPECT_EQ(twice.items, once.items);
    // One clear for each of the two draws on this canvas.
    EXPECT_EQ(twice.clearCount, 2);
}

TEST(LengthHistogram, LinesAreTheTextsDrawn) {
    LengthCounts counts;
    counts.byLength[2] = 96;
    counts.byLength[22] = 3;
    counts.total = 1234;  // the lines print the total they are given
    FakeCanvas canvas;
    drawLengthHistogram(counts, canvas);

    const auto lines = histogramLines(counts);
    EXPECT_EQ(lines, canvas.texts());
    EXPECT_EQ(lines.front(), " 2 :   96 ");
    EXPECT_EQ(lines[1], " 3 :   0 ");
    EXPECT_EQ(lines.back(), "Total words above:   1234 ");
}

}  // namespace
}  // namespace lettrix
