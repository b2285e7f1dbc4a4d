// The explanation against the search itself, over the whole word list: for
// every grid and query of the table, "fits" is said of exactly the words the
// search finds. The search side is the window's run (the scan it chooses,
// the per-word signatures) followed by the query filter, as lettrix-find
// combines them; the explanation asks each criterion alone.
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "explain/Explainer.h"
#include "explain/GridCriteria.h"
#include "explain/PatternCriterion.h"
#include "explain/SourceCriteria.h"
#include "explain/TilesCriterion.h"
#include "query/QueryFilter.h"
#include "search/ScanChoice.h"
#include "search/WordMatcher.h"
#include "search/WordSignatures.h"
#include "tests/explain/TypedGrid.h"
#include "wordlist/LetterIndex.h"
#include "wordlist/WordListLoader.h"

namespace lettrix::explain {
namespace {

std::filesystem::path wordListPath() {
    if (const char* bench = std::getenv("LETTRIX_BENCH_LIST"); bench && *bench) return bench;
    return std::filesystem::path(LETTRIX_FIXTURES_DIR) / ".." / ".." / "data" / "wordm.txt";
}

// The shipped list, then words no clean list holds, appended out of order so
// that a run over one letter's stretch misses some words that would match.
struct ListData {
    WordList words;
    LetterIndex index;
    WordSignatures signatures;
};

const ListData& listData() {
    static const ListData data = [] {
        WordListLoad load = loadWordList(wordListPath());
        if (!load.ok()) ADD_FAILURE() << load.error;
        for (const char* odd : {"", "A", "Tree", "sTAte", "caf\xc3\xa9", "\xff", "aaa", "ssssss",
                                "qwxyz", "string", "brassie", "cringe", "undone"})
            load.words.append(odd);
        ListData made{std::move(load.words), {}, {}};
        made.index = LetterIndex(made.words);
        made.signatures = WordSignatures(made.words);
        return made;
    }();
    return data;
}

struct Tiles {
    query::TileRule rule;
    std::string letters;
};

struct DifferentialCase {
    const char* name;
    testing::TypedGrid grid;
    std::vector<std::string> patterns;
    std::vector<Tiles> tiles;
};

void PrintTo(const DifferentialCase& c, std::ostream* out) {
    *out << c.name;
}

class ExplainAgreesWithSearch : public ::testing::TestWithParam<DifferentialCase> {};

TEST_P(ExplainAgreesWithSearch, OverTheWholeList) {
    const DifferentialCase& c = GetParam();
    const ListData& data = listData();
    ASSERT_GT(data.words.count(), 1000);
    const testing::PreparedGrid grid = testing::compileGrid(c.grid);
    const WordMatcher matcher(grid.compiled.criteria);
    query::QueryFilter filter;
    Explainer explainer;
    for (Criterion& criterion : gridCriteria(grid.compiled))
        explainer.add(std::move(criterion));
    for (const std::string& text : c.patterns) {
        query::PatternCompile compile = query::Pattern::compile(text);
        ASSERT_TRUE(compile.ok()) << compile.error;
        explainer.add(patternCriterion(*compile.pattern));
        filter.add(std::move(*compile.pattern));
    }
    for (const Tiles& tiles : c.tiles) {
        query::TilesParse parse = query::LetterTiles::parse(tiles.rule, tiles.letters);
        ASSERT_TRUE(parse.ok()) << parse.error;
        explainer.add(tilesCriterion(*parse.tiles));
        filter.add(std::move(*parse.tiles));
    }

    const ScanRange range =
        chooseScan(grid.compiled.slots, grid.prepared.options, data.index, data.words.count(), 0);
    std::set<std::string_view> listed, read, found;
    for (int i = 1; i <= data.words.count(); ++i)
        listed.insert(data.words[i]);
    for (int i = std::max(range.first, 1); i <= std::min(range.last, data.words.count()); ++i) {
        read.insert(data.words[i]);
        if (matcher.matches(data.words[i], data.signatures[i]) && filter.matches(data.words[i]))
            found.insert(data.words[i]);
    }
    explainer.add(
        sourceCriterion({"the word list",
                         [&](std::string_view w) { return listed.contains(w); },
                         readByScan([&](std::string_view w) { return read.contains(w); },
                                    stretchLetter(grid.compiled.slots, grid.prepared.options)),
                         {}}));

    std::set<std::string_view> fits;
    for (const std::string_view word : listed) {
        const Explanation explanation = explainer.explain(word);
        if (explanation.fits) fits.insert(word);
        // A word that does not fit is told at least one reason.
        const bool someLineFails = std::any_of(
            explanation.lines.begin(), explanation.lines.end(), [](const std::string& line) {
                return !line.ends_with(": ok") && line != "in the word list";
            });
        ASSERT_EQ(someLineFails, !explanation.fits) << explanation.text(word);
    }
    EXPECT_EQ(fits, found);
    // The table should exercise both answers on real words.
    EXPECT_FALSE(found.empty());
}

using query::TileRule;
// clang-format off
const DifferentialCase kCases[] = {
    {"LockAndLetter", {{"1=s:pos", "3=e"}, "5"}, {}, {}},
    {"EndOfWord", {{"10=i:pos", "11=n:pos", "12=g:pos"}, "", false, false, true}, {}, {}},
    {"EndOfWordWithGap", {{"8=t:pos", "11=o:pos", "5=a:not:pos"}, "9", true, false, true}, {}, {}},
    {"RelativeRun", {{"3=r:rel", "4=a:rel", "6=e:rel"}, ""}, {}, {}},
    {"NotAnywhere", {{"1=q", "2=u:not", "3=u:not"}, ""}, {}, {}},
    {"NotAtPlaceAndCount", {{"4=e:not:pos", "2=e", "5=e"}, "6", false, true}, {}, {}},
    {"ThreeOfALetter", {{"1=s", "2=s", "3=s"}, ""}, {}, {}},
    {"LaterLocks", {{"5=s:pos", "6=s:pos"}, "8"}, {}, {}},
    // The stretch of q: qwxyz, appended after the list, is not read.
    {"OneLettersStretch", {{"1=q:pos", "2=w"}, ""}, {}, {}},
    {"Crossing", {{}, ""}, {"?r?s??e"}, {}},
    {"StarsAndTail", {{}, ""}, {"un*ed"}, {}},
    {"ClassesAndMiddle", {{}, ""}, {"[^aeiou]@#*tion*"}, {}},
    {"GridAndPattern", {{"1=c:pos"}, "6"}, {"*ge"}, {}},
    {"WordleLike", {{}, ""}, {"c?[^a]??"}, {{TileRule::With, "a"}, {TileRule::Without, "slte"}}},
    {"Rack", {{}, "8"}, {}, {{TileRule::Rack, "retains?"}}},
    {"Anagram", {{}, ""}, {}, {{TileRule::Anagram, "aelst"}}},
    // Letter variables tie places together: they stay with the shape.
    {"LetterVariables", {{}, ""}, {"12321"}, {}},
    {"VariablesAndLetters", {{"2=r:pos"}, ""}, {"1?e1*"}, {}},
    {"SpellingBee", {{}, "4", false, true}, {}, {{TileRule::Only, "tnoacil"}, {TileRule::With, "a"}}},
    {"OneEOnly", {{}, "5"}, {}, {{TileRule::With, "e"}, {TileRule::Most, "e"}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, ExplainAgreesWithSearch, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace lettrix::explain
