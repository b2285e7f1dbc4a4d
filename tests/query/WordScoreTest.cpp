#include <string>

#include <gtest/gtest.h>

#include "query/WordScore.h"

namespace lettrix::query {
namespace {

TEST(WordScore, StandardTileValuesLessTheBlanks) {
    const struct {
        const char* word;
        const char* blanks;
        int score;
    } cases[] = {
        {"cat", "", 5},      {"CAT", "", 5},         {"quiz", "", 22},
        {"jukebox", "", 27}, {"quiz", "q", 12},  // the q was a blank
        {"quiz", "qz", 2},   {"don't", "", 5},   // the apostrophe scores nothing
        {"", "", 0},         {"caf\xc3\xa9", "", 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wordScore(c.word, c.blanks), c.score) << c.word << " / " << c.blanks;
}

// What the blanks stood for is what the letter tiles lack: any other choice
// would put a blank where a scoring tile could go.
TEST(WordScore, BlankLettersAreWhatTheTilesLack) {
    const struct {
        TileRule rule;
        const char* tiles;
        const char* word;
        const char* blanks;
    } cases[] = {
        {TileRule::Rack, "retains?", "stainer", ""},
        {TileRule::Rack, "retains?", "nastier", ""},
        {TileRule::Rack, "retains?", "retrains", "r"},
        {TileRule::Rack, "retains?", "trains", ""},
        {TileRule::Anagram, "qi?", "qis", "s"},
        {TileRule::Anagram, "??", "zz", "zz"},
        {TileRule::Rack, "a??", "baz", "bz"},
        {TileRule::Anagram, "dont?", "don'ts", "s"},
        {TileRule::Rack, "e?", "ee", "e"},
    };
    for (const auto& c : cases) {
        const TilesParse parsed = LetterTiles::parse(c.rule, c.tiles);
        ASSERT_TRUE(parsed.ok());
        ASSERT_TRUE(parsed.tiles->matches(c.word)) << c.tiles << " " << c.word;
        EXPECT_EQ(blankLetters(*parsed.tiles, c.word), c.blanks) << c.tiles << " " << c.word;
    }
}

// Spanish: ñ is a tile of its own, worth 8; a blank may stand for it.
TEST(WordScore, EnyeScoresAndTakesABlankInSpanish) {
    const TileValues& spanish = tileValuesOf("es");
    EXPECT_EQ(wordScore("ni\xf1o", "", spanish), 11);
    const TilesParse parsed = LetterTiles::parse(TileRule::Anagram, "ni?o", TileAlphabet::WithEnye);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const std::string blanks = blankLetters(*parsed.tiles, "ni\xf1o");
    EXPECT_EQ(blanks, "\xf1");
    EXPECT_EQ(wordScore("ni\xf1o", blanks, spanish), 3);
    EXPECT_EQ(blankLetters(*parsed.tiles, "nido"), "d");
}

}  // namespace
}  // namespace lettrix::query
