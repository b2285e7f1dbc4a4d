#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "query/LetterTiles.h"
#include "text/Language.h"

namespace lettrix::query {
namespace {

struct TilesCase {
    TileRule rule;
    const char* letters;
    std::vector<std::string> match;
    std::vector<std::string> miss;
    TileAlphabet alphabet = TileAlphabet::AtoZ;
};

void expectCases(const std::vector<TilesCase>& cases) {
    for (const auto& c : cases) {
        const TilesParse parsed = LetterTiles::parse(c.rule, c.letters, c.alphabet);
        ASSERT_TRUE(parsed.ok()) << c.letters << ": " << parsed.error;
        for (const auto& word : c.match)
            EXPECT_TRUE(parsed.tiles->matches(word)) << c.letters << " should take " << word;
        for (const auto& word : c.miss)
            EXPECT_FALSE(parsed.tiles->matches(word)) << c.letters << " took " << word;
    }
}

TEST(LetterTiles, AnagramUsesExactlyTheTiles) {
    expectCases({
        {TileRule::Anagram,
         "listen",
         {"silent", "enlist", "tinsel", "listen", "SILENT"},
         {"silents", "silen", "sileny", "lissen", "slients", ""}},
        // Repeated tiles must all be used, no more and no fewer.
        {TileRule::Anagram, "aab", {"aba", "baa"}, {"abb", "bab", "ab", "aaab"}},
        {TileRule::Anagram, "Star", {"rats", "arts", "tars"}, {"stare"}},
        // An anagram's letters may be written as a phrase: blanks and
        // punctuation between them are no tiles.
        {TileRule::Anagram, "the eyes", {"they see", "they-see", "theyese"}, {"theeyes!x", "they"}},
        {TileRule::Anagram, "don't!", {"dont", "don't"}, {"donts"}},
    });
}

TEST(LetterTiles, AnagramBlanksStandForAnyOneLetter) {
    expectCases({
        {TileRule::Anagram,
         "ca?",
         {"cat", "act", "arc", "cab", "aac", "c-at"},
         {"ca", "cart", "dog", "cbb", "c-a", "ca'"}},
        // Blanks can stand for letters the tiles already hold.
        {TileRule::Anagram, "a??", {"aaa", "bad", "baa"}, {"bbb", "aa", "aaaa"}},
        {TileRule::Anagram, "??", {"ox", "zz"}, {"o", "oxo", "a1", "o'", "\xc3\xa9"}},
    });
}

// Tiles are played for letters only: an apostrophe, a hyphen or a blank in a
// word takes none (and no blank tile), and a word with any other character
// can be spelled by no tiles at all, whatever the rule.
TEST(LetterTiles, OnlyLettersTakeTiles) {
    expectCases({
        {TileRule::Anagram, "dont", {"don't", "DON'T", "d-o-n-t", "do nt"}, {"don't'x", "dont1"}},
        {TileRule::Anagram, "dont?", {"don'ts", "donut"}, {"don't", "dont'"}},
        {TileRule::Rack, "dont", {"don't", "o'", "t-o-n"}, {"'", "--", "d0n"}},
        {TileRule::Rack, "ab?", {"a-b-c", "ab'c"}, {"a1", "ab\xe9"}},
        {TileRule::With, "e", {"e-mail", "o'er"}, {"e1", "caf\xc3\xa9"}},
        {TileRule::Without, "xyz", {"o'clock", "well-being"}, {"4ever", "na\xc3\xafve"}},
        {TileRule::Only, "dont", {"don't", "dot-on"}, {"don't3"}},
        {TileRule::Most, "o", {"don't", "o-x"}, {"o-o", "0"}},
    });
}

TEST(LetterTiles, OnlyTakesTheGivenLettersAnyNumberOfTimes) {
    expectCases({
        {TileRule::Only,
         "tnoacil",
         {"action", "cocoa", "latino", "ACTION", "c", ""},
         {"actions", "cat5", "bat", "nation\xc3\xa9"}},
        {TileRule::Only, "", {""}, {"a"}},
    });
}

TEST(LetterTiles, MostLimitsOnlyTheGivenLetters) {
    expectCases({
        // Wordle's "one e and only one" is with e and most e.
        {TileRule::Most, "e", {"bat", "tea", "bet", "E"}, {"tree", "eerie", "EE"}},
        {TileRule::Most, "ee", {"tree", "cat"}, {"eerie"}},
        {TileRule::Most, "ab", {"ab", "bark", "cccc"}, {"abba", "aardvark"}},
        {TileRule::Most, "", {"anything"}, {"a1"}},
    });
}

TEST(LetterTiles, RackSpellsWordsFromSomeOfTheTiles) {
    expectCases({
        {TileRule::Rack,
         "retains",
         {"a", "at", "rain", "stair", "retains", "nastier"},
         {"", "tree", "stairs", "trainees", "retainss", "bat"}},
        {TileRule::Rack, "aab", {"a", "aa", "aba", "b"}, {"bb", "aaa", "abc"}},
    });
}

TEST(LetterTiles, RackBlanksCoverWhatTheTilesCannot) {
    expectCases({
        {TileRule::Rack, "ab?", {"a", "z", "abz", "bb", "zb"}, {"zz", "abzz", "bbb", "zzz"}},
        {TileRule::Rack, "??", {"x", "xy", "x'"}, {"xyz", ""}},
    });
}

TEST(LetterTiles, WithNeedsEveryLetterAsOftenAsRepeated) {
    expectCases({
        {TileRule::With, "ae", {"ae", "bead", "area", "EAT"}, {"a", "bad", "bed"}},
        {TileRule::With, "ee", {"tree", "eerie"}, {"bet", "tea"}},
        {TileRule::With, "", {"", "anything"}, {}},
    });
}

TEST(LetterTiles, WithoutRejectsEveryGivenLetter) {
    expectCases({
        {TileRule::Without,
         "ert",
         {"", "mango", "salad", "o'clock"},
         {"tree", "e", "bat", "BAT", "Re"}},
        {TileRule::Without, "", {"tree"}, {}},
    });
}

// Counts past 255 of one letter, in the tiles or in the word, where a
// narrower count would wrap around.
// A word of up to sixteen bytes is read all at once, a longer one byte by
// byte: the two ways must agree. Skipped characters change no rule's
// answer, so each word padded past sixteen bytes with them (at its end, or
// in its middle) must be taken exactly when the word itself is.
TEST(LetterTiles, ShortAndLongWordsAreReadAlike) {
    const std::vector<std::pair<TileRule, const char*>> tiles = {
        {TileRule::Anagram, "listen"}, {TileRule::Anagram, "ca?"},  {TileRule::Rack, "retains"},
        {TileRule::Rack, "qz??"},      {TileRule::With, "ee"},      {TileRule::With, "eee"},
        {TileRule::Without, "aeiou"},  {TileRule::Only, "tnoacil"}, {TileRule::Most, "e"},
        {TileRule::Most, "ss"},        {TileRule::Only, ""},
    };
    const std::vector<std::string> words = {
        "silent", "SILENT",      "cat",   "cab",   "nastier", "qi",     "tree",    "eerie",
        "EeE",    "rhythm",      "cocoa", "latin", "bat",     "sassy",  "don't",   "o-x",
        "cat5",   "caf\xc3\xa9", "e",     "a",     "zz",      "action", "nations", "Eve",
    };
    for (const auto& [rule, letters] : tiles) {
        const LetterTiles matcher = *LetterTiles::parse(rule, letters).tiles;
        for (const std::string& word : words) {
            const bool expected = matcher.matches(word);
            const std::string atEnd = word + std::string(17, '\'');
            std::string inside = word;
            inside.insert(inside.size() / 2, std::string(9, '-') + " " + std::string(9, '-'));
            EXPECT_EQ(matcher.matches(atEnd), expected) << letters << " on " << atEnd;
            EXPECT_EQ(matcher.matches(inside), expected) << letters << " on " << inside;
        }
    }
}

TEST(LetterTiles, LongTilesAndWords) {
    const std::string a255(255, 'a'), a256(256, 'a'), a300(300, 'a');
    expectCases({
        {TileRule::Anagram,
         a300.c_str(),
         {a300},
         {a300.substr(1) + "b", a256 + std::string(44, 'b')}},
        {TileRule::Anagram, (a255 + "?").c_str(), {a256, a255 + "b"}, {a255, a255 + "bb"}},
        {TileRule::Anagram, (a255 + "b").c_str(), {a255 + "b", "b" + a255}, {a256}},
        {TileRule::Rack, a255.c_str(), {"a", a255}, {a256, "b"}},
        {TileRule::Rack, (a256 + "??").c_str(), {a256 + "bb", a300.substr(0, 258)}, {a300}},
        {TileRule::With, a256.c_str(), {a256, a300}, {a255, a255 + "b"}},
        {TileRule::With, "aaa", {"banana", "aaa"}, {"aab", "abba"}},
    });
}

// In an alphabet with ñ (its folded byte \xf1) it is a letter of its own
// for every rule, a blank stands for it, and n is not ñ; a word with ñ,
// short or long, leaves the short way for the pass that counts it. Without
// ñ in the alphabet the same byte is a character no tile spells.
TEST(LetterTiles, EnyeIsATileLetterWhereTheAlphabetHasIt) {
    constexpr TileAlphabet es = TileAlphabet::WithEnye;
    const std::string longEnye = "\xf1" + std::string(20, 'a');
    expectCases({
        {TileRule::Anagram, "\xf1oin", {"ni\xf1o"}, {"nino", "ni\xf1\xf1o"}, es},
        {TileRule::Anagram, "no?", {"\xf1on", "non"}, {"\xf1\xf1o"}, es},
        {TileRule::Anagram, "??", {"\xf1u"}, {"\xf1"}, es},
        {TileRule::Rack,
         "\xf1"
         "a",
         {"\xf1"
          "a",
          "a", "\xf1"},
         {"na", "\xf1\xf1"},
         es},
        {TileRule::With, "\xf1", {"ni\xf1o", "a\xf1orar", longEnye}, {"nino", "n"}, es},
        {TileRule::With, "\xf1\xf1", {"\xf1o\xf1o"}, {"ni\xf1o"}, es},
        {TileRule::With, "o", {"ni\xf1o", longEnye + "o"}, {"nin"}, es},
        {TileRule::Without, "\xf1", {"nino", "a-n"}, {"ni\xf1o", longEnye}, es},
        {TileRule::Only, "\xf1o", {"\xf1o\xf1o", "o"}, {"nono", "\xf1on"}, es},
        {TileRule::Only, "a\xf1", {longEnye}, {longEnye + "b"}, es},
        {TileRule::Most, "\xf1", {"ni\xf1o", "nino"}, {"\xf1o\xf1o", longEnye + "\xf1"}, es},
        {TileRule::Most, "o", {"ni\xf1o"}, {"\xf1oo"}, es},
        // English: the byte is no letter.
        {TileRule::Anagram, "??", {"ab"}, {"\xf1u"}},
        {TileRule::With, "o", {"no"}, {"\xf1o", longEnye + "o"}},
        {TileRule::Only, "o", {"o"}, {"\xf1o"}},
        {TileRule::Most, "o", {"no"}, {"\xf1o"}},
    });
    EXPECT_FALSE(LetterTiles::parse(TileRule::With, "\xf1").ok());
    const TilesParse spanish = LetterTiles::parse(TileRule::With, "\xf1n", es);
    ASSERT_TRUE(spanish.ok()) << spanish.error;
    EXPECT_EQ(spanish.tiles->letterCounts()[26], 1u);
    EXPECT_EQ(spanish.tiles->letterCounts()['n' - 'a'], 1u);
}

// Typed tiles are folded as the language writes its letters: é is e in
// French, and ñ a tile of its own only where the language has it.
TEST(LetterTiles, TypedTilesAreTheLanguagesLetters) {
    const std::optional<text::Language> french = text::languageNamed("fr");
    const std::optional<text::Language> spanish = text::languageNamed("es");
    ASSERT_TRUE(french && spanish);
    const TilesParse folded =
        LetterTiles::parseTyped(TileRule::Anagram, "\xc3\xa9t\xc3\xa9", *french);
    ASSERT_TRUE(folded.ok()) << folded.error;
    EXPECT_TRUE(folded.tiles->matches("tee"));
    const TilesParse enye = LetterTiles::parseTyped(TileRule::With, "\xc3\xb1", *spanish);
    ASSERT_TRUE(enye.ok()) << enye.error;
    EXPECT_TRUE(enye.tiles->matches("ni\xf1o"));
    EXPECT_FALSE(enye.tiles->matches("nino"));
    EXPECT_FALSE(LetterTiles::parseTyped(TileRule::With, "\xc3\xb1", text::english()).ok());
}

TEST(LetterTiles, LettersOutsideTheAlphabetAreRefused) {
    const struct {
        TileRule rule;
        const char* letters;
        const char* says;
    } cases[] = {
        {TileRule::Anagram, "ab1", "letters \"ab1\": \"1\" is not a letter a-z or ?"},
        {TileRule::Rack, "a b", "\" \" is not a letter a-z or ?"},
        {TileRule::Rack, "*", "\"*\" is not a letter"},
        {TileRule::With, "a-", "letters \"a-\": \"-\" is not a letter a-z"},
        {TileRule::With, "a?", "a blank ? stands for a letter only in an anagram or a rack"},
        {TileRule::Without, "?", "a blank ?"},
        {TileRule::Only, "ab?", "a blank ?"},
        {TileRule::Most, "e'", "\"'\" is not a letter a-z"},
        {TileRule::Without, "\xe9", "\"\\xe9\" is not a letter"},
        {TileRule::Anagram, "", "no letters given"},
        {TileRule::Anagram, " - ", "no letters given"},
        {TileRule::Rack, "", "no letters given"},
    };
    for (const auto& c : cases) {
        const TilesParse parsed = LetterTiles::parse(c.rule, c.letters);
        EXPECT_FALSE(parsed.ok()) << c.letters;
        EXPECT_NE(parsed.error.find(c.says), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
    }
}

}  // namespace
}  // namespace lettrix::query
