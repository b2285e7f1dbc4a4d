// The plain-text reading of a word file (one vector pass for its shape, the
// words cut at line ends alone) against the field reader and the scan that
// reads every word through it: random texts whose lines end at and around
// the registers' and the 64-byte blocks' edges, CR LF and lone CR lines,
// empty lines, a last line without a line end, words longer than a
// register, bytes of 0x80 and above, and lists past the capacity; and the
// words with a letter at a place, as a scan seeks them.
#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "query/Pattern.h"
#include "search/WordScan.h"
#include "tests/support/TestFiles.h"
#include "wordlist/PlainWords.h"
#include "wordlist/WordBlockReader.h"
#include "wordlist/WordFields.h"
#include "wordlist/WordList.h"

namespace lettrix {
namespace {

std::vector<PlainPath> plainPaths() {
    std::vector<PlainPath> all = {PlainPath::Scalar, PlainPath::Sse2};
    if (bestPlainPath() == PlainPath::Avx2) all.push_back(PlainPath::Avx2);
    return all;
}

std::vector<std::string> fieldWords(std::string_view text) {
    std::vector<std::string> words;
    forEachWord(text, [&](std::string_view word) { words.emplace_back(word); });
    return words;
}

bool hasFieldByte(std::string_view text) {
    return text.find_first_of(", \t\"") != std::string_view::npos;
}

// Random texts built to hit the edges: lines of lengths that land their ends
// on 16, 32 and 64-byte boundaries, now and then one field byte.
class RandomTexts {
  public:
    // `withNul`: now and then a NUL byte, which no reader takes as text.
    explicit RandomTexts(unsigned seed, bool withNul = false) : random_(seed), withNul_(withNul) {}

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::string next() {
        static const char* const ends[] = {"\n", "\r\n", "\r", "\n\n", "\r\n\r\n", "\n\r"};
        static const char letters[] = "abcxyzAZ\x80\xe9\xff'-";
        std::string text;
        const int lines = pick(0, 40);
        for (int line = 0; line < lines; ++line) {
            // Mostly short words, some that fill a register or more, some
            // that end exactly where a block does.
            int length = pick(0, 8);
            if (pick(0, 9) == 0) length = pick(15, 70);
            if (pick(0, 7) == 0) length = static_cast<int>((64 - text.size() % 64) % 64);
            for (int k = 0; k < length; ++k)
                text += letters[pick(0, static_cast<int>(sizeof letters) - 2)];
            if (line + 1 < lines || pick(0, 2) != 0) text += ends[pick(0, 5)];
        }
        if (pick(0, 19) == 0 && !text.empty())  // no plain text any more, or no text
            text[static_cast<std::size_t>(pick(0, static_cast<int>(text.size()) - 1))] =
                std::string_view(", \t\"\0",
                                 5)[static_cast<std::size_t>(pick(0, withNul_ ? 4 : 3))];
        return text;
    }

  private:
    std::mt19937 random_;
    bool withNul_;
};

TEST(PlainWords, ShapeWordsAndEndsAgreeWithTheFieldReader) {
    RandomTexts texts(28, true);
    for (int round = 0; round < 4000; ++round) {
        const std::string text = texts.next();
        const std::vector<std::string> expected = fieldWords(text);
        const bool nul = text.find('\0') != std::string::npos;
        const bool plain = !hasFieldByte(text) && !nul;
        const PlainShape shape{plain, plain ? static_cast<std::int64_t>(expected.size()) : 0, nul};
        for (const PlainPath path : plainPaths())
            ASSERT_EQ(plainShapeOf(text, path), shape)
                << "path " << static_cast<int>(path) << ::testing::PrintToString(text);
        if (!plain) continue;
        std::vector<std::string> words;
        forEachPlainWord(text, [&](std::string_view word) { words.emplace_back(word); });
        ASSERT_EQ(words, expected) << ::testing::PrintToString(text);
        // The n-th word's end, for every n, and one past the last word.
        std::size_t from = 0;
        for (std::size_t n = 1; n <= expected.size(); ++n) {
            const std::size_t at = text.find(expected[n - 1], from);
            from = at + expected[n - 1].size();
            ASSERT_EQ(plainWordEnd(text, static_cast<std::int64_t>(n)), from)
                << n << ::testing::PrintToString(text);
            ASSERT_EQ(plainWordAround(text, at), expected[n - 1]);
        }
        ASSERT_EQ(plainWordEnd(text, static_cast<std::int64_t>(expected.size()) + 1), text.size());
        ASSERT_EQ(plainWordEnd(text, 0), 0u);
        // The words that hold none of some letters, in either case; a word
        // that crosses a block's edge is judged apart.
        for (const std::string_view banned : {"a", "az", "bcxyz"}) {
            std::uint32_t mask = 0;
            for (const char c : banned)
                mask |= std::uint32_t{1} << (c - 'a');
            std::vector<std::string> without;
            for (const std::string& word : expected)
                if (std::none_of(word.begin(), word.end(), [&](char c) {
                        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
                        return banned.find(lower) != std::string_view::npos;
                    }))
                    without.push_back(word);
            std::vector<std::string> got;
            forEachPlainWordMeeting(text, {0, 0, mask},
                                    [&](std::string_view word) { got.emplace_back(word); });
            ASSERT_EQ(got, without) << banned << ::testing::PrintToString(text);
        }
        // The words that hold some letters once or twice, and none of
        // others: a letter's count, in either case, against the needs.
        const struct {
            const char* once;
            const char* twice;
            const char* none;
        } needs[] = {{"a", "", ""},   {"", "a", ""},   {"ab", "z", ""},
                     {"x", "", "ab"}, {"", "cz", "y"}, {"abcxyz", "", ""}};
        for (const auto& need : needs) {
            const auto maskOf = [](std::string_view letters) {
                std::uint32_t mask = 0;
                for (const char c : letters)
                    mask |= std::uint32_t{1} << (c - 'a');
                return mask;
            };
            const LetterNeeds asked{maskOf(need.once), maskOf(need.twice), maskOf(need.none)};
            const auto count = [](const std::string& word, char letter) {
                return std::count_if(word.begin(), word.end(),
                                     [&](char c) { return c == letter || c == letter - 32; });
            };
            std::vector<std::string> meeting;
            for (const std::string& word : expected) {
                bool meets = true;
                for (const char c : std::string_view(need.once))
                    meets = meets && count(word, c) >= 1;
                for (const char c : std::string_view(need.twice))
                    meets = meets && count(word, c) >= 2;
                for (const char c : std::string_view(need.none))
                    meets = meets && count(word, c) == 0;
                ASSERT_EQ(meetsNeeds(word, asked), meets) << word;
                if (meets) meeting.push_back(word);
            }
            std::vector<std::string> got;
            forEachPlainWordMeeting(text, asked,
                                    [&](std::string_view word) { got.emplace_back(word); });
            ASSERT_EQ(got, meeting) << need.once << "/" << need.twice << "/" << need.none
                                    << ::testing::PrintToString(text);
        }
        // The words with a letter, or one of a set, at a place, a place past
        // a register included.
        for (const std::size_t offset : {0u, 1u, 3u, 17u, 40u})
            for (const std::string_view letters : {"a", "z", "bx", "abyz"}) {
                std::vector<std::string> with;
                for (const std::string& word : expected)
                    if (word.size() > offset &&
                        letters.find(static_cast<char>(static_cast<unsigned char>(word[offset]) |
                                                       0x20u)) != std::string_view::npos)
                        with.push_back(word);
                for (const PlainPath path : plainPaths()) {
                    std::vector<std::string> got;
                    forEachPlainWordWith(
                        text, offset, letters,
                        [&](std::string_view word) { got.emplace_back(word); }, path);
                    ASSERT_EQ(got, with) << "path " << static_cast<int>(path) << " " << offset
                                         << letters << ::testing::PrintToString(text);
                }
            }
    }
}

struct Scanned {
    std::vector<std::string> words;
    std::int64_t ignored = 0;
    bool operator==(const Scanned&) const = default;
};

// The reference: every field read by the field reader, the first
// WordList::kCapacity words asked, the rest counted.
Scanned everyWord(std::string_view text, const query::Pattern& pattern) {
    Scanned out;
    std::int64_t position = 0;
    forEachWord(text, [&](std::string_view word) {
        if (++position > WordList::kCapacity) {
            ++out.ignored;
        } else if (pattern.matches(word)) {
            out.words.emplace_back(word);
        }
    });
    return out;
}

Scanned scanned(std::string_view text, const query::Pattern& pattern, std::string_view required,
                AnchoredLetter anchor = {}, WordLengths lengths = {}) {
    Scanned out;
    const StreamedScan scan = scanWordText(
        text, 0, [&](std::string_view word) { return pattern.matches(word); },
        [&](std::string_view word) { out.words.emplace_back(word); }, required, anchor, lengths);
    EXPECT_TRUE(scan.inOrder);  // a scan of the whole list reads no order
    out.ignored = scan.ignoredWords;
    return out;
}

// The same with a run that ends every word the pattern takes.
Scanned scannedEnding(std::string_view text, const query::Pattern& pattern,
                      std::string_view ending) {
    Scanned out;
    const StreamedScan scan = scanWordText(
        text, 0, [&](std::string_view word) { return pattern.matches(word); },
        [&](std::string_view word) { out.words.emplace_back(word); }, ending, {}, {}, {}, true);
    out.ignored = scan.ignoredWords;
    return out;
}

Scanned scannedInBlocks(const std::filesystem::path& file, std::size_t blockBytes,
                        const query::Pattern& pattern, std::string_view required,
                        AnchoredLetter anchor = {}) {
    Scanned out;
    WordBlocksOpen open = openWordBlocks(file, blockBytes);
    EXPECT_TRUE(open.ok()) << open.error;
    StreamedScan scan;
    EXPECT_TRUE(scanWordBlocks(
        open.file, 0, [&](std::string_view word) { return pattern.matches(word); },
        [&](std::string_view word) { out.words.emplace_back(word); }, scan, required, anchor));
    out.ignored = scan.ignoredWords;
    return out;
}

TEST(PlainWords, ScansFindWhatAskingEveryFieldFinds) {
    const lettrix::testing::TempDir dir;
    RandomTexts texts(1728);
    const char* const patterns[] = {"*",        "*ab*",   "*ba",    "a*",  "??",   "*xyz*", "*'*",
                                    "???*z",    "*a?c*",  "[ax]*",  "?b*", "x?z",  "ab*c",  "?[bz]",
                                    "[abcx]?*", "[a-z]*", "[a'x]*", "*xz", "a*bc", "ab"};
    for (int round = 0; round < 600; ++round) {
        const std::string text = texts.next();
        const auto file = dir.write("words.txt", text);
        for (const char* patternText : patterns) {
            const query::PatternCompile compile = query::Pattern::compile(patternText);
            ASSERT_TRUE(compile.ok()) << patternText;
            const query::Pattern& pattern = *compile.pattern;
            const Scanned expected = everyWord(text, pattern);
            const std::string required = pattern.requiredRun();
            const std::string what =
                std::string(patternText) + " in " + ::testing::PrintToString(text);
            EXPECT_EQ(scanned(text, pattern, {}), expected) << what;
            EXPECT_EQ(scanned(text, pattern, required), expected) << what;
            const AnchoredLetter anchor = rarestAnchor(pattern.anchoredLetters());
            EXPECT_EQ(scanned(text, pattern, {}, anchor), expected) << what;
            const WordLengths lengths{pattern.minLength(), pattern.maxLength()};
            EXPECT_EQ(scanned(text, pattern, required, anchor, lengths), expected) << what;
            // The run that ends every word, sought at line ends only.
            if (const std::string ending = pattern.endingRun(); ending.size() >= 2) {
                EXPECT_EQ(scannedEnding(text, pattern, ending), expected) << what << ", ending";
            }
            for (const std::size_t block :
                 {std::size_t{16}, std::size_t{33}, WordBlockReader::kWholeFile}) {
                EXPECT_EQ(scannedInBlocks(file, block, pattern, required), expected)
                    << what << " in blocks of " << block;
                EXPECT_EQ(scannedInBlocks(file, block, pattern, {}, anchor), expected)
                    << what << " in blocks of " << block << ", letter at a place";
            }
        }
    }
}

// The capacity ends inside a text, inside a block, at a block's end: the
// words before it are asked, those after it only counted.
TEST(PlainWords, TheCapacityCutsAPlainListAtItsLastWord) {
    const lettrix::testing::TempDir dir;
    const query::Pattern pattern = *query::Pattern::compile("*ab*").pattern;
    for (const int extra : {0, 1, 7}) {
        for (const char* ending : {"\n", "\r\n", ""}) {
            std::string text;
            for (int i = 0; i < WordList::kCapacity + extra; ++i)
                ((text += i % 3 == 0 ? "ab" : "ca") += std::to_string(i % 97)) += "\r\n\n";
            text += std::string("zab") + ending;  // the last word, never asked
            const Scanned expected = everyWord(text, pattern);
            ASSERT_EQ(expected.ignored, extra + 1);
            EXPECT_EQ(scanned(text, pattern, "ab"), expected) << extra << ending;
            EXPECT_EQ(scanned(text, pattern, {}), expected) << extra << ending;
            EXPECT_EQ(scanned(text, pattern, {}, {1, 'b'}), expected) << extra << ending;
            const auto file = dir.write("words.txt", text);
            for (const std::size_t block : {std::size_t{4093}, WordBlockReader::kWholeFile})
                EXPECT_EQ(scannedInBlocks(file, block, pattern, {}), expected)
                    << extra << ending << " in blocks of " << block;
        }
    }
}

}  // namespace
}  // namespace lettrix
