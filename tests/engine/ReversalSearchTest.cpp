#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "search/PaddedNumber.h"
#include "search/ResultOutput.h"
#include "search/RunState.h"
#include "tests/support/Fakes.h"
#include "tests/support/TestFiles.h"
#include "tools/ReversalSearch.h"
#include "wordlist/LetterIndex.h"
#include "wordlist/WordList.h"
#include "wordlist/WordLookup.h"

namespace lettrix {
namespace {

using testing::FakeCanvas;
using testing::FakeResultView;
using testing::FakeRunWindow;
using testing::TempDir;

WordList makeList(const std::vector<std::string>& lines) {
    WordList words;
    for (const std::string& line : lines)
        words.append(line);
    return words;
}

// Puts the list in ordinal order, with a word for each letter a..z that is
// never a hit (its reversal begins with "~"), so that the index records every
// letter as it does for the default list.
std::vector<std::string> withEveryLetter(std::vector<std::string> lines) {
    for (char letter = 'a'; letter <= 'z'; ++letter)
        lines.push_back(std::string(1, letter) + "~");
    std::sort(lines.begin(), lines.end());
    return lines;
}

// A sorted word list with its index and lookup, built in place because the
// lookup keeps references to both.
struct Dictionary {
    explicit Dictionary(const std::vector<std::string>& lines)
        : words(makeList(lines)), index(words), lookup(words, index) {}
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    WordList words;
    LetterIndex index;
    WordLookup lookup;
};

// The window around one reversal search; the temporary file goes to a
// directory of the test's own.
struct ReversalRun {
    explicit ReversalRun(int resultLimit = kResultLimit) : state(resultLimit) {}

    void run(const Dictionary& dict) {
        runReversalSearch(dict.words, dict.lookup, state, output, window);
    }
    std::vector<std::string> stored() const {
        return {state.results.begin(), state.results.begin() + state.previousCount};
    }
    // The first half of every progress line drawn, in order.
    std::vector<std::string> progressLines() const {
        std::vector<std::string> lines;
        for (const std::string& text : canvas.printed)
            if (text.starts_with("Searched:")) lines.push_back(text);
        return lines;
    }

    TempDir dir;
    FakeResultView view;
    FakeCanvas canvas;
    FakeRunWindow window;
    RunState state;
    ResultOutput output{view, canvas, dir.path()};
};

struct ReversalCase {
    const char* name;
    std::vector<std::string> list;
    std::vector<std::string> found;
};

const ReversalCase kReversalCases[] = {
    {"palindromes", {"a", "b", "level", "lever", "x"}, {"a", "b", "level", "x"}},
    {"pairs in list order",
     {"pots", "spot", "stop", "tops", "tost"},
     {"pots", "spot", "stop", "tops"}},
    {"no hit", {"cat", "dog", "stop"}, {}},
    {"nothing but the letter words", {}, {}},
    // A reversal that begins with a capital, a digit or nothing is no key of
    // the lookup, even when the list holds it; read the other way it is.
    {"reversal not a..z", {"", "1ba", "Cba", "X", "ab1", "abC", "ba"}, {"1ba", "Cba"}},
    {"bytes above 127",
     {"caf\xe9",
      "\xe9"
      "fac"},
     {"\xe9"
      "fac"}},
};

TEST(ReversalSearch, FindsTheWordsWhoseReversalIsAWord) {
    for (const ReversalCase& c : kReversalCases) {
        SCOPED_TRACE(c.name);
        const Dictionary dict(withEveryLetter(c.list));
        ReversalRun run;
        run.view.lines = {"left by an earlier run"};
        run.run(dict);

        EXPECT_EQ(run.view.lines, c.found);
        EXPECT_TRUE(run.view.visible);
        EXPECT_EQ(run.view.fileLoads, 1);
        EXPECT_FALSE(std::filesystem::exists(run.output.tempFilePath()));
        EXPECT_EQ(run.state.previousCount, static_cast<int>(c.found.size()));
        EXPECT_EQ(run.stored(), c.found);
        EXPECT_EQ(run.window.pendingEventRounds, static_cast<int>(c.found.size()));
        // "Search within this set." is offered whatever the count, 0 included.
        EXPECT_TRUE(run.window.withinSetEnabled);
        EXPECT_TRUE(run.window.withinSetShown);
        EXPECT_EQ(reversalWords(dict.words, dict.lookup), c.found);
    }
}

TEST(ReversalSearch, TouchesNoRunFlagButtonOrCriteriaControl) {
    const Dictionary dict(withEveryLetter({"level", "pots", "stop"}));
    ReversalRun run;
    run.state.searching = true;
    run.state.foundCount = 42;
    run.state.previousCount = 7;
    run.run(dict);

    EXPECT_TRUE(run.state.searching);
    EXPECT_EQ(run.state.foundCount, 42);
    EXPECT_EQ(run.state.previousCount, 3);
    EXPECT_EQ(run.window.calls,
              (std::vector<std::string>{"setWithinSetEnabled true", "setWithinSetShown"}));
}

TEST(ReversalSearch, YieldsAfterStoringEachHitWithTheViewShownAndUnchanged) {
    const Dictionary dict(withEveryLetter({"abc", "level", "pots", "stop", "xyz"}));
    ReversalRun run;
    run.view.lines = {"old"};
    std::vector<std::string> storedWhenYielding;
    run.window.onProcessEvents = [&] {
        const int round = run.window.pendingEventRounds;
        storedWhenYielding.push_back(run.state.results[static_cast<std::size_t>(round - 1)]);
        EXPECT_TRUE(run.view.visible);
        EXPECT_EQ(run.view.lines, std::vector<std::string>{"old"});
    };
    run.run(dict);

    EXPECT_EQ(storedWhenYielding, (std::vector<std::string>{"level", "pots", "stop"}));
}

// Words whose reversal is also a word, found the plain way.
int reversalCount(const std::vector<std::string>& lines) {
    const std::set<std::string> all(lines.begin(), lines.end());
    int count = 0;
    for (const std::string& word : lines)
        if (all.contains(std::string(word.rbegin(), word.rend()))) ++count;
    return count;
}

// `size` words in ordinal order: four-letter words spread evenly from "aaaa"
// to "zzzz", so that every letter begins some, then the palindrome "zzzzz"
// as the last, so that the last word is a hit.
std::vector<std::string> scanList(int size) {
    constexpr long long kFourLetterWords = 26 * 26 * 26 * 26;
    std::vector<std::string> lines;
    for (long long n = 0; n < size - 1; ++n) {
        std::string word(4, 'a');
        long long rest = n * kFourLetterWords / (size - 1);
        for (int k = 3; k >= 0; --k, rest /= 26)
            word[k] = static_cast<char>('a' + rest % 26);
        lines.push_back(word);
    }
    lines.push_back("zzzzz");
    return lines;
}

struct ProgressCase {
    int words;
    std::vector<std::string> progress;
};

TEST(ReversalSearch, RedrawsProgressEveryThousandWordsWithoutTheHeader) {
    const ProgressCase cases[] = {
        {1, {}},
        {999, {}},
        {1000, {"Searched:   0 %     "}},
        {1999, {"Searched:   0 %     "}},
        {2000, {"Searched:   0 %     ", "Searched:   1 %     "}},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.words);
        const auto lines = scanList(c.words);
        const Dictionary dict(lines);
        ReversalRun run;
        run.run(dict);

        EXPECT_EQ(run.progressLines(), c.progress);
        EXPECT_EQ(run.canvas.clearCount, static_cast<int>(c.progress.size()));
        EXPECT_EQ(std::count(run.canvas.printed.begin(), run.canvas.printed.end(), "(NOT)"), 0);
        if (c.words % kProgressInterval == 0) {
            // The last word is a hit and is counted in the progress drawn at it.
            EXPECT_EQ(run.canvas.printed.back(),
                      paddedNumber(reversalCount(lines)) + "  words found");
        }
    }
}

TEST(ReversalSearch, FullListReachesOneHundredPercentAndStaysThere) {
    const auto lines = scanList(WordList::kCapacity);
    const Dictionary dict(lines);
    ReversalRun run;
    run.run(dict);

    const auto progress = run.progressLines();
    ASSERT_EQ(progress.size(), 174u);
    EXPECT_EQ(progress[171], "Searched:   99 %     ");   // word 172000
    EXPECT_EQ(progress[172], "Searched:   100 %     ");  // word 173000
    EXPECT_EQ(progress[173], "Searched:   100 %     ");  // word 174000
    const int found = reversalCount(lines);
    EXPECT_EQ(run.canvas.printed.back(), paddedNumber(found) + "  words found");
    EXPECT_EQ(run.state.previousCount, found);
    EXPECT_EQ(static_cast<int>(run.view.lines.size()), found);
    EXPECT_EQ(run.view.lines.back(), "zzzzz");
}

// The search screens reversals before the lookup; what it finds must still
// be every word whose reversal is a word, as a plain set answers it, also
// where the list lacks letters and the index stops at the first of them.
TEST(ReversalSearch, FindsWhatAPlainSetFinds) {
    const std::vector<std::string> lists[] = {
        scanList(5000),
        {"abba", "ac", "ca", "level", "pots", "stop", "zz"},
        {"smackings", "soh", "sos", "yaps", "zacks"},
        {"ab", "ba", "cd", "dc", "x", "y", "z"},
    };
    for (const auto& lines : lists) {
        const Dictionary dict(lines);
        const std::set<std::string> set(lines.begin(), lines.end());
        std::vector<std::string> expected;
        for (const std::string& word : lines)
            if (set.contains(std::string(word.rbegin(), word.rend()))) expected.push_back(word);
        EXPECT_EQ(reversalWords(dict.words, dict.lookup), expected) << lines.front();
    }
}

// Any command may run while the search yields, even one that rebuilds the
// result list; the search must go on storing within bounds.
TEST(ReversalSearch, SurvivesAResultListEmptiedWhileItYields) {
    const Dictionary dict(withEveryLetter({"a", "b", "c", "level", "x"}));
    ReversalRun run;
    run.window.onProcessEvents = [&] {
        if (run.window.pendingEventRounds == 1) {
            run.state.results.clear();
            run.state.results.shrink_to_fit();
        }
    };
    run.run(dict);

    EXPECT_EQ(run.state.previousCount, 5);
    ASSERT_EQ(run.view.lines.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(run.view.lines.begin() + 1, run.view.lines.end()),
              (std::vector<std::string>{"b", "c", "level", "x"}));
}

TEST(ReversalSearch, StoresEveryHitWhenTheResultListIsSmallerThanTheWordList) {
    const Dictionary dict(withEveryLetter({"a", "b", "c", "level", "x"}));
    ReversalRun run(3);  // room for two results
    run.run(dict);

    EXPECT_EQ(run.stored(), (std::vector<std::string>{"a", "b", "c", "level", "x"}));
    EXPECT_EQ(run.view.lines, run.stored());
}

}  // namespace
}  // namespace lettrix
