// A query whose grid tests nothing but a word's length is asked only that
// length by a scan (CompiledQuery::lengthsOnly): those bounds must take
// exactly the words the full matcher takes, and a query that tests anything
// more must not offer them.
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "query/CompiledQuery.h"

namespace lettrix::query {
namespace {

struct GridCase {
    const char* name;
    const char* firstSlot = "";  // the text of slot 1
    bool lock = false;           // slot 1 locked to its place
    bool excluded = false;       // slot 1's letter excluded
    const char* length = "";
    bool shorter = false;
    bool longer = false;
    bool toEnd = false;
    const char* pattern = nullptr;  // a pattern added to the grid
    bool lengthOnly = true;
};

const GridCase kCases[] = {
    {.name = "a blank slot", .firstSlot = "_"},
    {.name = "a blank slot, locked", .firstSlot = "_", .lock = true},
    {.name = "a length", .length = "7"},
    {.name = "a length and shorter", .length = "5", .shorter = true},
    {.name = "a length and longer", .length = "5", .longer = true},
    {.name = "a length, locked to the end", .length = "4", .toEnd = true},
    {.name = "a blank slot and a length", .firstSlot = " ", .length = "3", .longer = true},
    {.name = "a letter", .firstSlot = "a", .lengthOnly = false},
    {.name = "a locked letter", .firstSlot = "e", .lock = true, .length = "6", .lengthOnly = false},
    {.name = "a letter excluded", .firstSlot = "s", .excluded = true, .lengthOnly = false},
    {.name = "a pattern", .pattern = "??*", .lengthOnly = false},
};

CompiledQuery queryOf(const GridCase& c) {
    SlotEntries slots;
    slots[0].letterText = c.firstSlot;
    slots[0].positionLockFlag = c.lock;
    slots[0].notFlag = c.excluded;
    SearchOptions options;
    options.lengthText = c.length;
    options.includeShorter = c.shorter;
    options.includeLonger = c.longer;
    options.lockToEnd = c.toEnd;
    CompiledQuery query;
    query.setGrid(slots, options);
    if (c.pattern != nullptr) query.add(*Pattern::compile(c.pattern).pattern);
    return query;
}

// Words of every length up to 16, with capitals, apostrophes and the empty
// word among them.
std::vector<std::string> randomWords() {
    std::mt19937 random(28);
    const std::string bytes = "abcdeistzAEZ'-";
    std::vector<std::string> words{""};
    for (int i = 0; i < 3000; ++i) {
        std::string word(random() % 17, 'a');
        for (char& c : word)
            c = bytes[random() % bytes.size()];
        words.push_back(word);
    }
    return words;
}

TEST(LengthOnlyQuery, ItsBoundsTakeExactlyTheWordsTheMatcherTakes) {
    const std::vector<std::string> words = randomWords();
    const auto level = [](std::string_view) { return 1; };
    for (const GridCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const CompiledQuery query = queryOf(c);
        const std::optional<LengthBounds> bounds = query.lengthsOnly();
        ASSERT_EQ(bounds.has_value(), c.lengthOnly);
        if (!bounds) continue;
        for (const std::string& word : words)
            ASSERT_EQ(bounds->contains(word.size()), query.matches(word, level)) << word;
    }
}

TEST(LengthOnlyQuery, ALimitOnCommonnessIsMoreThanALength) {
    CompiledQuery query = queryOf(kCases[2]);
    ASSERT_TRUE(query.lengthsOnly());
    query.setCommonLimit(3);
    EXPECT_FALSE(query.lengthsOnly());
}

}  // namespace
}  // namespace lettrix::query
