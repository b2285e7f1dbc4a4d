// A GO run asked afterwards why a word is or is not among its words: its
// compiled grid becomes a query, and the words it read are the set it
// searched within or the stretch of the list it scanned, told as the window
// tells them.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "explain/QueryWords.h"
#include "query/CompiledQuery.h"
#include "search/ScanChoice.h"
#include "tests/explain/TypedGrid.h"
#include "wordlist/LetterIndex.h"
#include "wordlist/WordListLoader.h"

namespace lettrix::explain {
namespace {

std::string answer(const testing::TypedGrid& grid, HeldWords held, const std::string& word) {
    const testing::PreparedGrid run = testing::compileGrid(grid);  // as a GO run compiles it
    query::CompiledQuery query;
    query.setGrid(run.compiled, run.prepared);
    const QueryWords words{std::move(held), nullptr, [](std::string_view) { return 100; }, {}};
    return explainerFor(query, words).explain(word).text(word);
}

// The whole list, as a run over all of it read it.
HeldWords listed(const WordList& list) {
    HeldWords held;
    held.name = "the word list";
    held.list = &list;
    for (int i = 1; i <= list.count(); ++i)
        held.words.push_back(list[i]);
    return held;
}

// The run's compile is the query's: asked of the slots themselves, the
// same grid gives the same answers.
TEST(RunWords, TheRunsGridAnswersAsTheSameGridCompiledAgain) {
    const WordList list = parseWordList("cab\r\ncrane\r\nemu\r\n").words;
    const testing::TypedGrid grid({"1=c:pos"}, "5");
    for (const char* word : {"crane", "cab", "emu"}) {
        SCOPED_TRACE(word);
        SearchOptions options;
        options.lengthText = grid.length;
        query::CompiledQuery again;
        again.setGrid(testing::slotsOf(grid.slots), options);
        const QueryWords words{listed(list), nullptr, {}, {}};
        EXPECT_EQ(answer(grid, listed(list), word),
                  explainerFor(again, words).explain(word).text(word));
    }
    EXPECT_EQ(answer(grid, listed(list), "emu"),
              "emu does not fit\nlength 5: emu has 3 letters\n"
              "slot 1 (position lock): needs c first; emu has e\nin the word list\n");
}

// A list out of order: the run scanned only the stretch of c, so a c word
// past it was never read, and is told so.
TEST(RunWords, AWordOutsideTheStretchTheRunScannedIsToldSo) {
    const WordList list = parseWordList("cab\r\ncrane\r\napple\r\ncobra\r\n").words;
    HeldWords held = listed(list);
    held.range = ScanRange{ScanSource::WordList, 1, 2};
    EXPECT_EQ(answer({{"1=c:pos"}, ""}, held, "cobra"),
              "cobra does not fit\nslot 1 (position lock): ok\nin the word list, but outside the "
              "stretch of it the search reads (the list is out of order)\n");
    EXPECT_EQ(answer({{"1=c:pos"}, ""}, held, "crane"),
              "crane fits\nslot 1 (position lock): ok\nin the word list\n");
}

TEST(RunWords, ARunWithinASetAnswersWithTheSetByTheNameGiven) {
    const std::vector<std::string> set{"bee", "zebra"};
    HeldWords held;
    held.name = "the set searched within";
    held.words.assign(set.begin(), set.end());
    held.isSet = true;
    EXPECT_EQ(answer({{"1=b"}, ""}, held, "zebra"),
              "zebra fits\nslot 1: ok\nin the set searched within\n");
    EXPECT_EQ(answer({{"1=b"}, ""}, held, "cobweb"),
              "cobweb does not fit\nslot 1: ok\nnot in the set searched within\n");
}

}  // namespace
}  // namespace lettrix::explain
