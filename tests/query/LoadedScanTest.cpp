// The scan of a loaded list (its per-word data asked first, the matcher only
// of the words that pass) against asking the matcher of every word: random
// lists of capitals, apostrophes, hyphens and blanks, letters beyond a-z
// (é in UTF-8, ñ in UTF-8 and Latin-1), digits, empty words and words longer
// than the 255 bytes the data records, of sizes around the scan's blocks;
// random patterns (letter variables too), tiles of every rule in both
// alphabets, and their combinations.
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "query/LetterTiles.h"
#include "query/LoadedScan.h"
#include "query/Pattern.h"
#include "query/QueryFilter.h"
#include "search/WordSignatures.h"
#include "wordlist/WordList.h"

namespace lettrix::query {
namespace {

using Words = std::vector<std::string_view>;

class Random {
  public:
    explicit Random(unsigned seed) : random_(seed) {}
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    template <typename T, std::size_t n>
    const T& among(const T (&items)[n]) {
        return items[static_cast<std::size_t>(pick(0, static_cast<int>(n) - 1))];
    }

  private:
    std::mt19937 random_;
};

// A list whose words are mostly of a few letters, so that patterns and
// tiles find some, with odd words among them.
WordList randomList(Random& random) {
    static const char* const pieces[] = {
        "a", "e", "i", "o", "s", "t", "r", "n", "l",        "e",        "s",    "g", "u", "b",
        "z", "A", "E", "S", "T", "'", "-", " ", "\xc3\xa9", "\xc3\xb1", "\xf1", "3", "e"};
    static const char* const odd[] = {"",        "x",  "listen", "Silent",    "en'list",
                                      "tin-sel", "ee", "eee",    "\xf1o\xf1", "ca\xc3\xb1on"};
    WordList list;
    // Sizes around the blocks of 512 words the data is tested in.
    const int count = random.among({1, 2, 511, 512, 513, 1023, 1500, random.pick(0, 2000)});
    for (int i = 0; i < count; ++i) {
        std::string word;
        const int kind = random.pick(0, 40);
        if (kind == 0) {
            word = random.among(odd);
        } else if (kind == 1) {
            // Past the 255 bytes the data records of a length.
            word.assign(static_cast<std::size_t>(random.pick(250, 300)), 'e');
            word[static_cast<std::size_t>(random.pick(0, 249))] = 's';
        } else {
            const int length = random.pick(1, 9);
            for (int k = 0; k < length; ++k)
                word += random.among(pieces);
        }
        list.append(word);
    }
    return list;
}

std::string randomPattern(Random& random) {
    static const char* const pieces[] = {
        "a",     "e", "s", "t",        "r", "n", "?", "*", "*", "@", "#", "[ae]", "[^s]",
        "[a-e]", "E", "'", "\xc3\xa9", "e", "s", "1", "2", "1", "3", "*", "[!t]", "-"};
    std::string pattern;
    const int length = random.pick(1, 7);
    for (int k = 0; k < length; ++k)
        pattern += random.among(pieces);
    return pattern;
}

std::string randomTiles(Random& random, bool blanks, bool enye) {
    static const char letters[] = "aeeinrsstlgz";
    std::string tiles;
    const int length = random.pick(0, 8);
    for (int k = 0; k < length; ++k) {
        const int kind = random.pick(0, 12);
        if (kind == 0 && blanks)
            tiles += '?';
        else if (kind == 1 && enye)
            tiles += '\xf1';
        else
            tiles += letters[random.pick(0, static_cast<int>(sizeof letters) - 2)];
    }
    return tiles;
}

std::optional<LetterTiles> randomRule(Random& random) {
    const auto rule = static_cast<TileRule>(random.pick(0, 5));
    const bool enye = random.pick(0, 3) == 0;
    const bool blanks = rule == TileRule::Anagram || rule == TileRule::Rack;
    TilesParse parsed = LetterTiles::parse(rule, randomTiles(random, blanks, enye),
                                           enye ? TileAlphabet::WithEnye : TileAlphabet::AtoZ);
    return parsed.tiles;
}

template <typename Matcher>
Words everyWord(const WordList& list, const Matcher& matcher) {
    Words found;
    for (int i = 1; i <= list.count(); ++i)
        if (matcher.matches(list[i])) found.push_back(list[i]);
    return found;
}

// The scan on the processor's widest path; and the words its prefilter
// passes there, which must be those of the plain path.
template <typename Matcher>
Words scanned(const WordList& list, const Matcher& matcher) {
    const WordSignatures signatures(list);
    Words found;
    scanLoaded(list, signatures, matcher,
               [&found](std::string_view word) { found.push_back(word); });
    WordPrefilter filter = matcher.prefilter();
    std::vector<int> best;
    forEachCandidate(signatures, 0, list.count(), filter, [&best](int i) { best.push_back(i); });
    filter.plainPath = true;
    std::vector<int> plain;
    forEachCandidate(signatures, 0, list.count(), filter, [&plain](int i) { plain.push_back(i); });
    EXPECT_EQ(best, plain);
    return found;
}

TEST(LoadedScan, PatternsFindWhatEveryWordAskedFinds) {
    Random random(28);
    int foundTotal = 0;
    for (int round = 0; round < 400; ++round) {
        const WordList list = randomList(random);
        for (int p = 0; p < 5; ++p) {
            const std::string text = randomPattern(random);
            const PatternCompile compiled = Pattern::compile(text);
            if (!compiled.ok()) continue;
            const Words expected = everyWord(list, *compiled.pattern);
            ASSERT_EQ(scanned(list, *compiled.pattern), expected) << "pattern " << text;
            foundTotal += static_cast<int>(expected.size());
        }
    }
    // Random patterns that match nothing would prove little.
    EXPECT_GT(foundTotal, 5000);
}

TEST(LoadedScan, TilesFindWhatEveryWordAskedFinds) {
    Random random(41);
    int foundTotal = 0;
    for (int round = 0; round < 400; ++round) {
        const WordList list = randomList(random);
        for (int t = 0; t < 6; ++t) {
            const std::optional<LetterTiles> tiles = randomRule(random);
            if (!tiles) continue;
            const Words expected = everyWord(list, *tiles);
            ASSERT_EQ(scanned(list, *tiles), expected)
                << tileOptionName(tiles->rule()) << " " << tiles->letters();
            foundTotal += static_cast<int>(expected.size());
        }
    }
    EXPECT_GT(foundTotal, 5000);
}

TEST(LoadedScan, CombinedPartsFindWhatEveryWordAskedFinds) {
    Random random(7);
    for (int round = 0; round < 600; ++round) {
        const WordList list = randomList(random);
        QueryFilter filter;
        std::string parts;
        for (int k = random.pick(0, 3); k > 0; --k) {
            if (random.pick(0, 1) == 0) {
                const std::string text = randomPattern(random);
                if (PatternCompile compiled = Pattern::compile(text); compiled.ok()) {
                    filter.add(*compiled.pattern);
                    parts += " pattern " + text;
                }
            } else if (std::optional<LetterTiles> tiles = randomRule(random)) {
                parts += " " + std::string(tileOptionName(tiles->rule())) + " " + tiles->letters();
                filter.add(*tiles);
            }
        }
        ASSERT_EQ(scanned(list, filter), everyWord(list, filter)) << parts;
    }
}

// The shapes the prefilter decides alone, or nearly so, on words that
// stand right at its edges.
TEST(LoadedScan, EdgeWordsOfTheShortcuts) {
    WordList list;
    for (const char* word : {"", "e", "ee", "eEe", "EEEE", "don't", "dont", "tsnil'e", "listen",
                             "enlist's", "listens", "s-s", "ses", "seas", "\xf1", "caf\xc3\xa9"})
        list.append(word);
    list.append(std::string(255, 'e'));
    list.append(std::string(256, 'e'));
    list.append(std::string(300, 's'));
    // Runs of vowels and of other letters, around the 15 the data records.
    for (const char* word :
         {"queueing", "QUEUE", "strengths", "rhythms", "aiee", "a'e", "b-c", "beau", "yay", "y"})
        list.append(word);
    list.append(std::string(15, 'a'));
    list.append(std::string(16, 'a') + "b");
    list.append(std::string(20, 't'));
    const struct {
        TileRule rule;
        const char* letters;
    } rules[] = {
        {TileRule::Anagram, "dont"}, {TileRule::Anagram, "listen"}, {TileRule::Anagram, "list?n"},
        {TileRule::Rack, "listen"},  {TileRule::Rack, "s?"},        {TileRule::With, "eee"},
        {TileRule::With, ""},        {TileRule::Without, "s"},      {TileRule::Only, "se"},
        {TileRule::Most, "e"},       {TileRule::Most, "ees"}};
    for (const auto& rule : rules) {
        const LetterTiles tiles = *LetterTiles::parse(rule.rule, rule.letters).tiles;
        EXPECT_EQ(scanned(list, tiles), everyWord(list, tiles))
            << tileOptionName(rule.rule) << " " << rule.letters;
    }
    for (const char* text : {"*",
                             "?*",
                             "*1*1*1*",
                             "*1*1*",
                             "*12*21*",
                             "e*",
                             "*e",
                             "???",
                             "*'*",
                             "[^s]*[aeiou]#",
                             "s?",
                             "?s",
                             "e?*?s",
                             "[^e]e*",
                             "*@@@*",
                             "*@@@@@*",
                             "*###*",
                             "*#####*",
                             "*@#@*",
                             "*[ae]@*",
                             "?@@*",
                             "*@@",
                             "@@@@@@@@@@@@@@@",
                             "*@@@@@@@@@@@@@@@@*",
                             "*##############*",
                             "*yy*",
                             "*#y*"}) {
        const Pattern pattern = *Pattern::compile(text).pattern;
        EXPECT_EQ(scanned(list, pattern), everyWord(list, pattern)) << "pattern " << text;
    }
}

}  // namespace
}  // namespace lettrix::query
