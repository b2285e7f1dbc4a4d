// The GO/Stop handler driven through a stand-in window: the run's states,
// the choice of the scan, its progress points, Stop and the nested click,
// the limit, and searches within the previous set.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "search/ResultOutput.h"
#include "search/RunState.h"
#include "search/SearchRun.h"
#include "search/WordData.h"
#include "tests/support/Fakes.h"
#include "tests/support/TestFiles.h"

namespace lettrix {
namespace {

using testing::FakeCanvas;
using testing::FakeResultView;
using testing::FakeRunWindow;

// A word of four letters a..p spelling n in base 16: distinct, never a q.
std::string plainWord(int n) {
    std::string word;
    for (int digit = 0; digit < 4; ++digit, n /= 16)
        word += static_cast<char>('a' + n % 16);
    return word;
}

struct RunFixture {
    explicit RunFixture(const std::vector<std::string>& words, int limit = kResultLimit)
        : state(limit) {
        for (const std::string& word : words)
            data.words.append(word);
        data.buildIndexes();
        state.goColour = {192, 255, 192};
    }

    // A list of `total` words where the positions that `hasQ` picks end in q.
    static std::vector<std::string> list(int total, const std::function<bool(int)>& hasQ) {
        std::vector<std::string> words;
        for (int p = 1; p <= total; ++p)
            words.push_back(plainWord(p) + (hasQ(p) ? "q" : ""));
        return words;
    }

    void ask(const std::string& letter, bool positionLock = false) {
        window.slots[0] = {letter, false, positionLock, false};
    }

    std::vector<std::string> found() const {
        return {state.results.begin(), state.results.begin() + state.foundCount};
    }
    std::vector<std::string> progressLines() const {
        std::vector<std::string> lines;
        for (const std::string& text : canvas.printed)
            if (text.starts_with("Searched:")) lines.push_back(text);
        return lines;
    }

    testing::TempDir dir;
    WordData data;
    RunState state;
    FakeRunWindow window;
    FakeResultView view;
    FakeCanvas canvas;
    ResultOutput output{view, canvas, dir.path()};
    SearchRun run{data, state, window, output};
};

TEST(SearchRun, NoCriterionShowsTheMessageAndChangesNothingElse) {
    RunFixture f(RunFixture::list(20, [](int) { return true; }));
    f.window.slots[4].positionLockFlag = true;
    f.state.previousCount = 7;
    f.view.visible = true;
    f.run.click();
    EXPECT_EQ(f.window.messages,
              std::vector<std::string>{"You must enter a search criteria first"});
    EXPECT_FALSE(f.state.searching);
    EXPECT_FALSE(f.view.visible);
    EXPECT_EQ(f.state.previousCount, 7);
    EXPECT_EQ(f.window.calls, std::vector<std::string>{"showMessage"});
}

TEST(SearchRun, ALoneBlankFindsEveryWord) {
    RunFixture f(RunFixture::list(250, [](int) { return false; }));
    f.ask(" ");
    f.run.click();
    EXPECT_EQ(f.state.foundCount, 250);
    EXPECT_EQ(f.view.lines.size(), 250u);
    EXPECT_FALSE(std::filesystem::exists(f.output.tempFilePath()));
}

TEST(SearchRun, RunsThroughTheStatesAndEndsIdle) {
    RunFixture f(RunFixture::list(3000, [](int p) { return p % 2 == 0; }));
    f.ask("Q");
    std::vector<std::string> during;
    f.window.onProcessEvents = [&] {
        during = {f.window.buttonCaption, f.window.criteriaEnabled ? "enabled" : "disabled",
                  f.window.idleControlsVisible ? "shown" : "hidden",
                  f.view.visible ? "view" : "no view", f.state.searching ? "searching" : "idle"};
    };
    f.run.click();
    EXPECT_EQ(during,
              (std::vector<std::string>{"Stop", "disabled", "hidden", "no view", "searching"}));
    EXPECT_EQ(f.window.buttonCaption, "GO");
    EXPECT_EQ(f.window.buttonColour(), (Rgb{192, 255, 192}));
    EXPECT_TRUE(f.window.criteriaEnabled);
    EXPECT_TRUE(f.window.idleControlsVisible);
    EXPECT_TRUE(f.view.visible);
    EXPECT_FALSE(f.state.searching);
    EXPECT_EQ(f.state.previousCount, 1500);
    EXPECT_EQ(f.canvas.texts(), (std::vector<std::string>{" 1500   words found", "(NOT)"}));
}

TEST(SearchRun, OffersTheSetOnlyBetweenTenAndTheLimit) {
    struct Case {
        int found;
        bool offered;
    };
    for (const Case c : {Case{0, false}, Case{10, false}, Case{11, true}, Case{300, true}}) {
        RunFixture f(RunFixture::list(400, [&](int p) { return p <= c.found; }));
        f.ask("Q");
        f.run.click();
        EXPECT_EQ(f.state.foundCount, c.found);
        EXPECT_EQ(f.window.withinSetEnabled, c.offered) << c.found << " words";
    }
}

// Slot 0 position-locked to q scans q's stretch of the list (and the first
// word of r); every other grid scans the whole list. Two q words stand out of
// order after z, where only a scan of the whole list sees them.
// A stretch shows in the progress points: a scan of one letter's 1,500
// words passes two of them, a scan of the whole list of 4,500 four.
TEST(SearchRun, APositionLockedFirstLetterScansOneStretch) {
    std::vector<std::string> words;
    for (const char letter : {'a', 'b', 'c'})
        for (int n = 0; n < 1500; ++n)
            words.push_back(letter + plainWord(n));
    std::sort(words.begin(), words.end());
    struct Case {
        const char* name;
        std::function<void(FakeRunWindow&)> tweak;
        int found;
        std::size_t progressPoints;
    };
    const Case cases[] = {
        {"one letter", [](FakeRunWindow&) {}, 1500, 2},
        {"with NOT", [](FakeRunWindow& w) { w.slots[0].notFlag = true; }, 3000, 4},
        {"locked to the end",
         [](FakeRunWindow& w) {
             w.slots[0] = {};
             w.slots[11] = {"A", false, true, false};  // every word ends in a
             w.options.lockToEnd = true;
         },
         4500, 4},
        {"lock on slot 2",
         [](FakeRunWindow& w) {
             w.slots[0] = {};
             w.slots[1] = {"A", false, true, false};  // one word in 16 of each letter
         },
         3 * 94, 4},
    };
    for (const Case& c : cases) {
        RunFixture f(words);
        f.ask("B", true);
        c.tweak(f.window);
        f.run.click();
        EXPECT_EQ(f.state.foundCount, c.found) << c.name;
        EXPECT_EQ(f.progressLines().size(), c.progressPoints) << c.name;
    }
}

// The letter index holds only for a list in order: out of order, a
// position-locked first letter scans the whole list and finds every word
// of the letter, wherever it stands.
TEST(SearchRun, AListOutOfOrderIsScannedWhole) {
    const std::vector<std::string> unsorted = {"apple", "banana", "cherry", "date",  "egg", "fig",
                                               "grape", "pear",   "ham",    "ice",   "jam", "kiwi",
                                               "lime",  "mango",  "nut",    "olive", "plum"};
    struct Case {
        const char* letter;
        std::vector<std::string> found;
    };
    for (const Case& c : {Case{"P", {"pear", "plum"}}, Case{"H", {"ham"}}, Case{"A", {"apple"}}}) {
        RunFixture f(unsorted);
        f.ask(c.letter, true);
        f.run.click();
        EXPECT_EQ(f.found(), c.found) << c.letter;
    }
}

TEST(SearchRun, ProgressPointsWithinASetUseItsSize) {
    RunFixture f(RunFixture::list(2600, [](int p) { return p <= 2500; }));
    f.ask("Q");
    f.run.click();
    ASSERT_EQ(f.state.foundCount, 2500);
    f.window.options.searchWithinSet = true;
    f.canvas.printed.clear();
    f.run.click();
    EXPECT_EQ(f.progressLines(),
              (std::vector<std::string>{"Searched:   40 %     ", "Searched:   80 %     "}));
    EXPECT_EQ(f.state.foundCount, 2500);
}

TEST(SearchRun, AFullListEndsItsProgressAtOneHundred) {
    RunFixture f(RunFixture::list(WordList::kCapacity, [](int) { return false; }));
    f.ask("Z");
    f.run.click();
    const auto lines = f.progressLines();
    ASSERT_EQ(lines.size(), 174u);
    EXPECT_EQ(lines.front(), "Searched:   0 %     ");
    EXPECT_EQ(lines[172], "Searched:   100 %     ");    // position 173000
    EXPECT_EQ(lines.back(), "Searched:   100 %     ");  // position 174000
}

TEST(SearchRun, StopEndsTheRunWithTheWordsFoundSoFar) {
    struct Case {
        int stopAtRound;  // the progress point at which Stop is clicked
        int expectedFound;
    };
    // Every second word has a q: 499 below position 1000, 999 below 2000.
    for (const Case c : {Case{1, 499}, Case{2, 999}}) {
        RunFixture f(RunFixture::list(5000, [](int p) { return p % 2 == 0; }));
        f.ask("Q");
        int rounds = 0;
        f.window.onProcessEvents = [&] {
            if (++rounds == c.stopAtRound) f.run.click();
        };
        f.run.click();
        // The word at the progress point (position 1000 or 2000) is not tested.
        EXPECT_EQ(f.state.foundCount, c.expectedFound);
        EXPECT_EQ(f.view.lines.size(), static_cast<std::size_t>(c.expectedFound));
        EXPECT_EQ(f.state.previousCount, c.expectedFound);
        EXPECT_EQ(f.window.buttonCaption, "GO");
        EXPECT_TRUE(f.window.withinSetEnabled);
        EXPECT_TRUE(f.view.visible);
        EXPECT_FALSE(std::filesystem::exists(f.output.tempFilePath()));
    }
}

TEST(SearchRun, AStopAfterOneHundredFiftyWordsShowsThemFromTheAppends) {
    RunFixture f(RunFixture::list(3000, [](int p) { return p < 1000 && p % 6 == 0; }));
    f.ask("Q");
    f.window.onProcessEvents = [&] { f.run.click(); };
    f.run.click();
    EXPECT_EQ(f.state.foundCount, 166);
    EXPECT_EQ(f.view.fileLoads, 0);
    EXPECT_EQ(f.canvas.texts().front(), " 166   words found");
}

TEST(SearchRun, AQuickSecondClickRunsAgainInsideTheStoppedRun) {
    RunFixture f(RunFixture::list(3000, [](int p) { return p % 3 == 0; }));
    f.ask("Q");
    int rounds = 0;
    f.window.onProcessEvents = [&] {
        if (++rounds != 1) return;
        f.run.click();  // Stop
        f.run.click();  // GO again, before the stopped run resumes
    };
    f.run.click();
    EXPECT_EQ(f.state.foundCount, 1000);
    EXPECT_EQ(f.view.lines.size(), 1000u);
    EXPECT_EQ(f.state.previousCount, 1000);
    EXPECT_FALSE(f.state.searching);
    EXPECT_EQ(f.window.buttonCaption, "GO");
}

TEST(SearchRun, TheLimitStopsTheRunAndKeepsOneWordLess) {
    RunFixture f(RunFixture::list(100, [](int) { return true; }), 40);
    f.ask("Q");
    f.run.click();
    EXPECT_EQ(f.window.messages,
              std::vector<std::string>{"Words exceeded  40; please use a more limiting criteria."});
    EXPECT_EQ(f.state.foundCount, 40);
    EXPECT_EQ(f.state.results[38], plainWord(39) + "q");
    EXPECT_FALSE(f.window.withinSetEnabled);
    EXPECT_FALSE(f.state.searching);
    EXPECT_EQ(f.window.buttonCaption, "GO");
    EXPECT_TRUE(f.window.criteriaEnabled);
}

TEST(SearchRun, SearchesWithinThePreviousSetInPlace) {
    RunFixture f(RunFixture::list(400, [](int p) { return p % 8 == 0; }));
    f.ask("Q");
    f.run.click();
    ASSERT_EQ(f.state.foundCount, 50);
    std::vector<std::string> expected;
    for (const std::string& word : f.found())
        if (word.find('b') != std::string::npos) expected.push_back(word);
    f.window.options.searchWithinSet = true;
    f.window.slots[1] = {"B", false, false, false};
    f.run.click();
    EXPECT_EQ(f.found(), expected);
    EXPECT_EQ(f.view.lines, expected);
    EXPECT_EQ(f.state.previousCount, static_cast<int>(expected.size()));
    EXPECT_FALSE(f.window.options.searchWithinSet);  // unticked at the end
}

TEST(SearchRun, SearchingWithinAnEmptySetFindsNothing) {
    RunFixture f(RunFixture::list(50, [](int) { return true; }));
    f.ask("Z");
    f.run.click();
    ASSERT_EQ(f.state.previousCount, 0);
    f.window.options.searchWithinSet = true;
    f.ask("Q");
    f.run.click();
    EXPECT_EQ(f.state.foundCount, 0);
    EXPECT_TRUE(f.view.lines.empty());
    EXPECT_EQ(f.canvas.texts().front(), " 0   words found");
}

}  // namespace
}  // namespace lettrix
