/*
 * Checks that a QueryFilter passes a word only when every pattern and tile set added to it
 * matches. Each case adds its patterns and then its tiles to a fresh filter and compares the words
 * let through from one fixed list with those expected. Results keep the order of that list, so
 * expected words must be written in the same order.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "query/QueryFilter.h"

namespace lettrix::query {
namespace {

using Words = std::vector<std::string_view>;

// The views point at string literals, so they stay valid for the whole run. A word added here may
// also belong in the expected lists below.
const Words kWords{"a",     "at",    "ate",   "eat",    "tea",    "tree",   "trees",
                   "steer", "reset", "terse", "street", "setter", "tester", "treats",
                   "rates", "stare", "aster", "tears",  "resist", "sister", "stair"};

// The text must compile: EXPECT_TRUE records the error but does not return, and the result is
// dereferenced next.
Pattern pattern(const char* text) {
    PatternCompile compiled = Pattern::compile(text);
    EXPECT_TRUE(compiled.ok()) << compiled.error;
    return *compiled.pattern;
}

LetterTiles tiles(TileRule rule, const char* letters) {
    TilesParse parsed = LetterTiles::parse(rule, letters);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return *parsed.tiles;
}

Words found(const QueryFilter& filter) {
    Words out;
    for (const auto word : kWords)
        if (filter.matches(word)) out.push_back(word);
    return out;
}

// With no part there is no condition to fail, so even the empty word passes.
TEST(QueryFilter, NothingAddedPassesEveryWord) {
    const QueryFilter filter;
    EXPECT_TRUE(filter.empty());
    EXPECT_EQ(found(filter), kWords);
    EXPECT_TRUE(filter.matches(""));
}

TEST(QueryFilter, EveryPartMustHold) {
    // In the first case "s*" admits steer, street, setter, stare, sister and stair; "*r" then
    // drops street and stare.
    const struct {
        const char* what;
        std::vector<Pattern> patterns;
        std::vector<LetterTiles> tiles;
        Words expected;
    } cases[] = {
        {"two patterns",
         {pattern("s*"), pattern("*r")},
         {},
         {"steer", "setter", "sister", "stair"}},
        {"pattern and anagram",
         {pattern("*s")},
         {tiles(TileRule::Anagram, "stare")},
         {"rates", "tears"}},
        {"anagram and without",
         {},
         {tiles(TileRule::Anagram, "tears"), tiles(TileRule::Without, "r")},
         {}},
        {"rack, with and without",
         {},
         {tiles(TileRule::Rack, "streeta"), tiles(TileRule::With, "ee"),
          tiles(TileRule::Without, "a")},
         {"tree", "trees", "steer", "reset", "terse", "street", "setter", "tester"}},
        // The bounds of a fixed-length pattern and of a rack leave no room.
        {"lengths that exclude each other",
         {pattern("??????")},
         {tiles(TileRule::Rack, "tea")},
         {}},
        {"star pattern with anagram", {pattern("t*")}, {tiles(TileRule::Anagram, "eat")}, {"tea"}},
        {"two anagrams",
         {},
         {tiles(TileRule::Anagram, "eat"), tiles(TileRule::Anagram, "ate")},
         {"ate", "eat", "tea"}},
        {"with twice",
         {},
         {tiles(TileRule::With, "ss"), tiles(TileRule::With, "i")},
         {"resist", "sister"}},
    };
    for (const auto& c : cases) {
        QueryFilter filter;
        for (const auto& p : c.patterns)
            filter.add(p);
        for (const auto& t : c.tiles)
            filter.add(t);
        // Holds for the cases that let no word through as well: empty() is about parts added, not
        // about words found.
        EXPECT_FALSE(filter.empty());
        EXPECT_EQ(found(filter), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace lettrix::query
