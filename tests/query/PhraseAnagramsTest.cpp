/*
 * The tests run a search over a word list held in memory and compare the phrases it hands out,
 * their order included, with lists written by hand. Two helpers build requests, one from a word
 * count and one from an enumeration, and a third runs the search and gathers the phrases beside
 * the outcome. The last test has no fixed answers: it works them out by brute force on random
 * input and compares sets of words, so order plays no part there.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "query/PhraseAnagrams.h"

namespace lettrix::query {
namespace {

// A small list: unsorted, with a repeated word, an apostrophe, a hyphen, a
// capital and a word no tile spells.
const std::vector<std::string_view> kWords = {
    "starer", "moon", "moons", "tare",   "rates", "mono", "ab",          "ba",
    "moon",   "go",   "don't", "e-mail", "Ma",    "il",   "caf\xc3\xa9", "rest",
    "art",    "ran",  "no",    "on",     "tar",   "rat",  "a",           "i"};

// What the callback received and what the search returned are kept apart, so a test can hold the
// outcome's count and flags against the phrases that really arrived.
struct Found {
    std::vector<std::string> phrases;
    PhraseOutcome outcome;
};

// An empty accept means no filter. Each phrase is copied into a string inside the callback, so the
// results do not depend on how long the view passed in stays valid.
Found search(PhraseRequest request, const std::vector<std::string_view>& words = kWords,
             std::function<bool(std::string_view)> accept = {}) {
    Found run;
    run.outcome = findPhraseAnagrams(
        request, words, accept, [&](std::string_view phrase) { run.phrases.emplace_back(phrase); });
    return run;
}

// Fields other than the tiles and the count keep their defaults; tests that need a limit, a least
// length or a required word set it on the returned request.
PhraseRequest words(const char* tiles, std::size_t count) {
    PhraseRequest request;
    request.tiles = tiles;
    request.wordCount = count;
    return request;
}

// The text must be a valid enumeration, since only the parsed value is taken here and a parse
// error would go unnoticed. The word count stays at its default.
PhraseRequest enumerated(const char* tiles, const char* enumeration) {
    PhraseRequest request;
    request.tiles = tiles;
    request.enumeration = parseEnumeration(enumeration).enumeration;
    return request;
}

// Longest first puts starer (6) before moon (4); moon comes before mono because the list has it
// first. The list holds moon twice, yet "starer moon" is expected once.
TEST(PhraseAnagrams, EachSetOfWordsOnceLongestFirst) {
    const struct {
        PhraseRequest request;
        std::vector<std::string> phrases;
    } cases[] = {
        {words("astronomer", 2), {"starer moon", "starer mono"}},
        {words("ASTRONOMER", 2), {"starer moon", "starer mono"}},
        // A word may come twice; each set once, in list order among equals.
        {words("abab", 2), {"ab ab", "ab ba", "ba ba"}},
        {words("onno", 2), {"no no", "no on", "on on"}},
        {words("tarrest", 2), {"rest art", "rest tar", "rest rat"}},
        {words("moonsgo", 3), {}},
        {words("moonsgo", 2), {"moons go"}},
        // Tiles count letters only: an apostrophe and a hyphen take none.
        {words("dontgo", 2), {"don't go"}},
        {words("emailgo", 2), {"e-mail go"}},
        {words("tar", 1), {"art", "tar", "rat"}},
        {words("xyz", 2), {}},
    };
    for (const auto& c : cases) {
        const Found run = search(c.request);
        ASSERT_TRUE(run.outcome.ok()) << run.outcome.error;
        EXPECT_EQ(run.phrases, c.phrases) << c.request.tiles;
        EXPECT_EQ(run.outcome.found, c.phrases.size());
        EXPECT_FALSE(run.outcome.limitReached);
    }
}

// Slots of different length keep the order given, so 4,6 turns "starer moon" into "moon starer",
// and a hyphen in the enumeration joins the words with one. Only slots of equal length can swap:
// in 2,1,2 "no a on" stands for "on a no" as well, while 2,3 over abtar gives all 2 x 3 pairs.
TEST(PhraseAnagrams, EnumerationFixesTheLengthsInOrder) {
    const struct {
        const char* tiles;
        const char* enumeration;
        std::vector<std::string> phrases;
    } cases[] = {
        {"astronomer", "4,6", {"moon starer", "mono starer"}},
        {"astronomer", "(6,4)", {"starer moon", "starer mono"}},
        {"astronomer", "4-6", {"moon-starer", "mono-starer"}},
        {"astronomer", "5,5", {}},
        // Words of one length still come once per set.
        {"abab", "2,2", {"ab ab", "ab ba", "ba ba"}},
        {"abtar", "2,3", {"ab art", "ab tar", "ab rat", "ba art", "ba tar", "ba rat"}},
        {"onnoa", "2,1,2", {"no a no", "no a on", "on a on"}},
    };
    for (const auto& c : cases) {
        const Found run = search(enumerated(c.tiles, c.enumeration));
        ASSERT_TRUE(run.outcome.ok()) << run.outcome.error;
        EXPECT_EQ(run.phrases, c.phrases) << c.tiles << " " << c.enumeration;
    }
}

TEST(PhraseAnagrams, BlanksStandForAnyLetter) {
    const Found run = search(words("astronome?", 2));
    ASSERT_TRUE(run.outcome.ok());
    // The set drops repeats, so a smaller size than the list's shows that one phrase was reported
    // for more than one way of using the blank.
    const std::set<std::string> once(run.phrases.begin(), run.phrases.end());
    EXPECT_EQ(once.size(), run.phrases.size()) << "a phrase came twice";
    EXPECT_TRUE(once.count("starer moon"));
    EXPECT_FALSE(once.count("moons tare"));  // needs two blanks' worth
    // Two blanks and two words leave one letter for each word, and a and i are the list's only
    // one-letter words.
    EXPECT_EQ(search(words("??", 2)).phrases, (std::vector<std::string>{"a a", "a i", "i i"}));
    EXPECT_EQ(search(enumerated("mo?n", "4")).phrases, (std::vector<std::string>{"moon", "mono"}));
}

TEST(PhraseAnagrams, StopsAtTheLimitAndSaysSo) {
    PhraseRequest request = words("abab", 2);
    // The tiles abab give three phrases, so limits of 2, 3 and 0 fall below, exactly on and far
    // below the total. The flag means that a further phrase exists, not that the count equals the
    // limit.
    request.maxResults = 2;
    Found run = search(request);
    EXPECT_EQ(run.phrases, (std::vector<std::string>{"ab ab", "ab ba"}));
    EXPECT_TRUE(run.outcome.limitReached);
    // Exactly as many as the limit: nothing was left out.
    request.maxResults = 3;
    run = search(request);
    EXPECT_EQ(run.phrases.size(), 3u);
    EXPECT_FALSE(run.outcome.limitReached);
    // A limit of none finds nothing, but says there was something.
    request.maxResults = 0;
    run = search(request);
    EXPECT_TRUE(run.phrases.empty());
    EXPECT_TRUE(run.outcome.limitReached);
}

TEST(PhraseAnagrams, WordLengthsAndAWordThatMustAppear) {
    const std::vector<std::string_view> list = {"t", "a", "i", "x", "at", "it", "tat", "ta", "tit"};
    // A least length left unset differs from 1: unset bars lone letters other than a and i, while
    // 1 lets t in, which gives "at t". An empty must asks for no particular word.
    const auto with = [](const char* tiles, std::size_t count, std::optional<std::size_t> least,
                         const char* must) {
        PhraseRequest request = words(tiles, count);
        request.minWordLetters = least;
        request.mustHold = must;
        return request;
    };
    const struct {
        PhraseRequest request;
        std::vector<std::string> phrases;
    } cases[] = {
        // Lone letters but a and i take no part unless asked for.
        {with("tat", 2, std::nullopt, ""), {}},
        {with("tat", 2, 1, ""), {"at t", "ta t"}},
        {with("tat", 3, std::nullopt, ""), {}},
        {with("tat", 3, 1, ""), {"t t a"}},
        {with("tait", 2, std::nullopt, ""), {"tat i", "tit a", "at it", "it ta"}},
        {with("tait", 2, 3, ""), {}},
        {with("tait", 2, std::nullopt, "it"), {"at it", "it ta"}},
        {with("tait", 2, std::nullopt, "tit"), {"tit a"}},
        // A word not in the list, or one the tiles cannot spell, finds nothing.
        {with("tait", 2, std::nullopt, "ait"), {}},
        {with("tait", 2, std::nullopt, "x"), {}},
    };
    for (const auto& c : cases) {
        const Found run = search(c.request, list);
        ASSERT_TRUE(run.outcome.ok()) << run.outcome.error;
        EXPECT_EQ(run.phrases, c.phrases) << c.request.tiles << " must " << c.request.mustHold;
    }
}

// Blanks here are spaces, not the ? tile. They and the punctuation are dropped before tiles are
// counted, so a text of nothing else is an error rather than an empty result.
TEST(PhraseAnagrams, BlanksAndPunctuationInTheLettersAreNoTiles) {
    for (const char* tiles : {"starer moon", "starer-moon", "Starer, Moon!", " astronomer "}) {
        const Found run = search(words(tiles, 2));
        ASSERT_TRUE(run.outcome.ok()) << run.outcome.error;
        EXPECT_EQ(run.phrases, (std::vector<std::string>{"starer moon", "starer mono"})) << tiles;
    }
    EXPECT_FALSE(search(words(" - ", 2)).outcome.ok());  // no tile at all
}

TEST(PhraseAnagrams, ACheckpointStopsTheSearchKeepingWhatItFound) {
    // Many phrases of two words over a list of every pair of letters.
    std::vector<std::string> list;
    for (char a = 'a'; a <= 'h'; ++a)
        for (char b = 'a'; b <= 'h'; ++b)
            list.push_back(std::string{a, b});
    const std::vector<std::string_view> views(list.begin(), list.end());
    PhraseRequest request = words("abcdefg?", 4);
    // Eight tiles make four words of two letters. The limit lies far above the number of phrases
    // possible, so only the checkpoint can cut the search short.
    request.maxResults = 1000000;
    std::vector<double> shares;
    // Returning false asks for a stop, which happens on the third call. Exactly three recorded
    // shares therefore also show that the checkpoint is not called again after refusing.
    request.checkpoint = [&](double share) {
        shares.push_back(share);
        return shares.size() < 3;
    };
    const Found stopped = search(request, views);
    EXPECT_TRUE(stopped.outcome.interrupted);
    EXPECT_EQ(shares.size(), 3u);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_GE(shares.front(), 0.0);
    EXPECT_LT(shares.back(), 1.0);
    // The same request runs again without a checkpoint to give the full result. The stopped run
    // must have found fewer phrases, and each of them must be in the full result.
    request.checkpoint = {};
    const Found whole = search(request, views);
    EXPECT_FALSE(whole.outcome.interrupted);
    EXPECT_GT(whole.phrases.size(), stopped.phrases.size());
    EXPECT_EQ(stopped.outcome.found, stopped.phrases.size());
    for (const std::string& phrase : stopped.phrases)
        EXPECT_NE(std::find(whole.phrases.begin(), whole.phrases.end(), phrase),
                  whole.phrases.end())
            << phrase;
}

// The filter is given the joined phrase, space included, so it can turn down "ab ba" while "ab ab"
// and "ba ba" pass.
TEST(PhraseAnagrams, FilterSeesThePhraseAsWritten) {
    const Found run =
        search(words("abab", 2), kWords, [](std::string_view phrase) { return phrase != "ab ba"; });
    EXPECT_EQ(run.phrases, (std::vector<std::string>{"ab ab", "ba ba"}));
}

// The expected texts are only parts of the messages. The sizes sit just past the bounds: 0 and 5
// words against 1 to 4, 65 tiles against 64, and 4 + 6 = 10 letters against 9 tiles.
TEST(PhraseAnagrams, RequestsThatCannotBeSearched) {
    const struct {
        PhraseRequest request;
        const char* says;
    } cases[] = {
        {words("", 2), "no letters given"},
        {words("ab1", 2), "\"1\" is not a letter a-z or ?"},
        {words("ab\xc3\xa9", 2), "is not a letter a-z or ?"},
        {words("abc", 0), "1 to 4 words"},
        {words("abcde", 5), "1 to 4 words"},
        {words(std::string(65, 'e').c_str(), 2), "at most 64 tiles"},
        {enumerated("astronome", "4,6"), "the enumeration has 10 letters, the tiles 9"},
    };
    for (const auto& c : cases) {
        const Found run = search(c.request);
        EXPECT_FALSE(run.outcome.ok()) << c.request.tiles;
        EXPECT_NE(run.outcome.error.find(c.says), std::string::npos) << run.outcome.error;
    }
}

// Against every multiset of words tried one by one, on random small lists
// and tiles, with and without blanks.
TEST(PhraseAnagrams, AgreesWithTryingEverySet) {
    // The fixed seed makes a failing round repeatable. Words and tiles use only a to e, so that
    // short random tiles often spell something.
    std::mt19937 random(2026);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int round = 0; round < 60; ++round) {
        std::vector<std::string> list;
        for (int i = pick(5, 25); i > 0; --i) {
            std::string word;
            for (int n = pick(1, 4); n > 0; --n)
                word += static_cast<char>('a' + pick(0, 4));
            list.push_back(word);
        }
        // Repeats must go, because the brute force below tells words by index while the result is
        // a set of texts.
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        const std::vector<std::string_view> views(list.begin(), list.end());
        std::string tiles;
        for (int n = pick(2, 8); n > 0; --n)
            tiles += pick(0, 6) == 0 ? '?' : static_cast<char>('a' + pick(0, 4));
        const std::size_t count = static_cast<std::size_t>(pick(1, 3));
        // Without a least length, one-letter words other than a and i are
        // left out; a word every phrase holds, sometimes.
        const int least = pick(0, 2);
        // The required word may itself be one that usable turns down, such as a lone b with no
        // least length; then nothing is expected.
        const std::string must =
            pick(0, 3) == 0
                ? list[static_cast<std::size_t>(pick(0, static_cast<int>(list.size()) - 1))]
                : std::string();
        const auto usable = [&](const std::string& word) {
            if (least > 0) return word.size() >= static_cast<std::size_t>(least);
            return word.size() > 1 || word == "a" || word == "i";
        };

        // Every multiset of `count` words whose letters the tiles spell exactly.
        std::set<std::multiset<std::string>> expected;
        // The indices count like an odometer with one digit per word, each running over the list.
        // Every order of the same words is visited, and the multiset folds them into one entry.
        std::vector<std::size_t> at(count, 0);
        while (true) {
            std::string letters;
            std::multiset<std::string> set;
            for (const std::size_t i : at) {
                letters += list[i];
                set.insert(list[i]);
            }
            // Each letter uses up its own tile first and a blank only when none is left, so no
            // blank is wasted. As the lengths are equal, spelling all the letters also uses all
            // the tiles.
            std::string need = tiles;
            bool fits = letters.size() == tiles.size();
            for (const char c : letters) {
                if (!fits) break;
                if (auto p = need.find(c); p != std::string::npos)
                    need.erase(p, 1);
                else if (auto b = need.find('?'); b != std::string::npos)
                    need.erase(b, 1);
                else
                    fits = false;
            }
            fits = fits && std::all_of(set.begin(), set.end(), usable) &&
                   (must.empty() || set.count(must) > 0);
            if (fits) expected.insert(set);
            // The last digit advances, and a full one returns to 0 and carries to the left: with
            // three words, {0, 2} becomes {1, 0}. When the first digit wraps too, d reaches 0 and
            // every combination has been tried.
            std::size_t d = count;
            while (d > 0 && ++at[d - 1] == list.size())
                at[--d] = 0;
            if (d == 0) break;
        }

        PhraseRequest request = words(tiles.c_str(), count);
        // At most 25 words in three places give 15,625 combinations, so this limit cannot hide a
        // phrase.
        request.maxResults = 100000;
        if (least > 0) request.minWordLetters = static_cast<std::size_t>(least);
        request.mustHold = must;
        const Found run = search(request, views);
        ASSERT_TRUE(run.outcome.ok()) << run.outcome.error;
        std::set<std::multiset<std::string>> got;
        for (const std::string& phrase : run.phrases) {
            std::multiset<std::string> set;
            std::size_t from = 0;
            // The words hold letters only, so each space is a boundary; the piece after the last
            // space is added once the loop ends.
            for (std::size_t blank; (blank = phrase.find(' ', from)) != std::string::npos;
                 from = blank + 1)
                set.insert(phrase.substr(from, blank - from));
            set.insert(phrase.substr(from));
            // A failed insert means the same words were already reported, perhaps in another
            // order, which comparing the two sets alone would not show.
            EXPECT_TRUE(got.insert(set).second) << "twice: " << phrase;
        }
        EXPECT_EQ(got, expected) << "tiles " << tiles << ", " << count << " words, least " << least
                                 << ", must " << must;
    }
}

}  // namespace
}  // namespace lettrix::query
