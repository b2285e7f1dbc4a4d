// The scan of a word file read block by block against a run over the
// loaded list: the same words in the same order, the same
// capacity count and the same messages, on a real list and on lists that
// break every habit of a clean one.
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "search/CriteriaCompiler.h"
#include "search/RunScan.h"
#include "search/ScanChoice.h"
#include "search/WordData.h"
#include "search/WordMatcher.h"
#include "search/WordScan.h"
#include "tests/support/TestFiles.h"
#include "wordlist/FieldReader.h"
#include "wordlist/LetterIndex.h"
#include "wordlist/WordBlockReader.h"
#include "wordlist/WordFields.h"
#include "wordlist/WordListLoader.h"

namespace lettrix {
namespace {

using lettrix::testing::TempDir;
using Words = std::vector<std::string>;

struct Grid {
    SlotEntries slots;
    SearchOptions options;
};

struct Outcome {
    Words words;
    std::int64_t ignoredWords = 0;
    bool inOrder = true;
    std::string error;
};

// The reference: load the list, build the index, choose the scan, scan.
Outcome loadedRun(const WordListLoad& load, const Grid& grid) {
    Outcome outcome;
    outcome.error = load.error;
    outcome.ignoredWords = load.ignoredWords;
    outcome.inOrder = load.words.inOrder();
    const PreparedOptions prepared = prepareOptions(grid.slots, grid.options);
    const CompiledCriteria compiled = compileCriteria(grid.slots, prepared.options);
    WordData data;
    data.words = load.words;
    data.buildIndexes();
    const ScanRange range =
        chooseScan(compiled.slots, prepared.options, data.index, load.words.count(), 0);
    for (const std::string_view word :
         findWords(range, load.words, {}, WordMatcher(compiled.criteria)))
        outcome.words.emplace_back(word);
    return outcome;
}

// The scan lettrix-find runs: the file read block by block, in blocks of
// `blockBytes` to begin with (a long line makes them grow).
Outcome streamedRun(const std::filesystem::path& path, const Grid& grid,
                    std::size_t blockBytes = WordBlockReader::kBlockBytes) {
    Outcome outcome;
    WordBlocksOpen open = openWordBlocks(path, blockBytes);
    outcome.error = open.error;
    if (!open.ok()) return outcome;
    const PreparedOptions prepared = prepareOptions(grid.slots, grid.options);
    const CompiledCriteria compiled = compileCriteria(grid.slots, prepared.options);
    const WordMatcher matcher(compiled.criteria);
    StreamedScan scanned;
    const bool read = scanWordBlocks(
        open.file, stretchLetter(compiled.slots, prepared.options),
        [&](std::string_view word) { return matcher.matches(word); },
        [&](std::string_view word) { outcome.words.emplace_back(word); }, scanned);
    outcome.error = read ? "" : open.file.error();
    outcome.ignoredWords = scanned.ignoredWords;
    outcome.inOrder = scanned.inOrder;
    return outcome;
}

Outcome loadedRun(const std::filesystem::path& path, const Grid& grid) {
    return loadedRun(loadWordList(path), grid);
}

void expectSameRun(const WordListLoad& load, const std::filesystem::path& path, const Grid& grid,
                   std::size_t blockBytes, const std::string& what) {
    const Outcome loaded = loadedRun(load, grid);
    const Outcome streamed = streamedRun(path, grid, blockBytes);
    EXPECT_EQ(streamed.error, loaded.error) << what;
    EXPECT_EQ(streamed.ignoredWords, loaded.ignoredWords) << what;
    // Only a scan of a stretch reads the order, which decides nothing for
    // a scan of the whole list: that one reports every list as in order.
    const PreparedOptions prepared = prepareOptions(grid.slots, grid.options);
    const bool stretch =
        stretchLetter(compileCriteria(grid.slots, prepared.options).slots, prepared.options) > 0;
    EXPECT_EQ(streamed.inOrder, loaded.inOrder || !stretch) << what;
    EXPECT_EQ(streamed.words, loaded.words) << what;
}

Grid firstLetterLocked(char letter) {
    Grid grid;
    grid.slots[0].letterText = std::string(1, letter);
    grid.slots[0].positionLockFlag = true;
    return grid;
}

// Every stretch a run can choose, the whole list, and grids that look like
// a stretch but are not one (NOT, lock to end, a lock on the second slot).
std::vector<std::pair<std::string, Grid>> probeGrids() {
    std::vector<std::pair<std::string, Grid>> grids;
    for (char c = 'A'; c <= 'Z'; ++c)
        grids.emplace_back(std::string("stretch ") + c, firstLetterLocked(c));
    Grid every;
    every.slots[0].letterText = " ";
    grids.emplace_back("every word", every);
    Grid negated = firstLetterLocked('B');
    negated.slots[0].notFlag = true;
    grids.emplace_back("NOT b first", negated);
    Grid toEnd = firstLetterLocked('A');
    toEnd.options.lockToEnd = true;
    grids.emplace_back("a at the end", toEnd);
    Grid second;
    second.slots[1].letterText = "A";
    second.slots[1].positionLockFlag = true;
    grids.emplace_back("a second", second);
    return grids;
}

// Every field, as FieldReader reads them one by one.
std::vector<std::string> fieldsOneByOne(std::string_view text) {
    std::vector<std::string> fields;
    for (FieldReader reader(text); !reader.atEnd();)
        fields.emplace_back(reader.next());
    return fields;
}

std::vector<std::string> fieldsByMask(std::string_view text) {
    std::vector<std::string> fields;
    forEachField(text, [&](std::string_view field) { fields.emplace_back(field); });
    return fields;
}

TEST(FieldSplitter, ReadsEveryFieldAsTheFieldReaderDoes) {
    const std::string fields64 = std::string(63, 'a') + "\r\n" + std::string(64, 'b');
    const std::string cases[] = {
        "",
        "a",
        "a\r\n",
        "\r\n",
        "\n\r",
        "a\rb\r\n\nc",
        ",,",
        "a,\"b,c\",d",
        "\"open\nnext",
        "  pad  \n\tx\t",
        "\"q\" tail,z",
        "x\"y\"z\n",
        fields64,
        fields64 + "\r",
        // A quoted field that runs across a block boundary, its commas included.
        "\"" + std::string(60, 'c') + ",,,,,,,," + std::string(70, 'd') + "\",e\n",
        // A blank-led field right before a block boundary, its separator after it.
        std::string(62, 'e') + "\n " + std::string(64, 'f') + " \r\ng",
    };
    for (const std::string& text : cases)
        EXPECT_EQ(fieldsByMask(text), fieldsOneByOne(text)) << ::testing::PrintToString(text);
}

TEST(FieldSplitter, ReadsRandomTextsAsTheFieldReaderDoes) {
    // The bytes that the rules care about, and a letter, in every order.
    const char alphabet[] = {'a', 'b', ',', '\r', '\n', ' ', '\t', '"', '\0'};
    std::mt19937 random(1613);
    for (int run = 0; run < 3000; ++run) {
        std::string text(std::uniform_int_distribution(0, 300)(random), 'a');
        for (char& c : text)
            c = alphabet[std::uniform_int_distribution<std::size_t>(0,
                                                                    sizeof alphabet - 1)(random)];
        ASSERT_EQ(fieldsByMask(text), fieldsOneByOne(text)) << ::testing::PrintToString(text);
    }
}

TEST(StreamScan, MatchesTheLoadedRunOnListsThatBreakTheRules) {
    constexpr char kBinaryBytes[] = "ab\0cd\377\n\0\0\n\xff\nbz\nzz\n";
    const std::string kBinary(kBinaryBytes, sizeof kBinaryBytes - 1);
    std::string overCapacity;
    for (int i = 0; i < WordList::kCapacity; ++i)
        ((overCapacity += i < 100 ? 'a' : 'b') += std::to_string(i)) += '\n';
    overCapacity += "c1\nc2\n";  // past the capacity: never scanned, only counted
    const struct {
        const char* name;
        std::string content;
    } lists[] = {
        {"sorted, every letter",
         "ax\nbx\ncx\ndx\nex\nfx\ngx\nhx\nix\njx\nkx\nlx\nmx\nnx\nox\npx\n"
         "qx\nqy\nrx\nsx\ntx\nux\nvx\nwx\nxx\nyx\nzx\nzy\n"},
        {"lacks d and later letters", "apple\r\nbee\r\ncat\r\ncow\r\nelk\r\nzoo\r\n"},
        {"unsorted", "cat\nbat\nant\nbee\nzebra\nab\nbe\ncab\n"},
        {"out of order after the stretches", "ant\nbee\ncat\ndog\nbat\nasp\n"},
        {"blank lines", "  \nant\n\t\n\nbee\n \t \r\ncat\n"},
        {"capitals and digits first", "Aaron\nAbel\n7up\naardvark\nabel\nbee\nBee\nbed\n"},
        {"sorted, capitals of letters with a stretch",
         "Apple\nBee\nDog\napple\nbee\ncat\ncow\ndog\neel\n"},
        {"empty lines and empty words", "\n\nant\n\nbee\n\n\n"},
        {"quotes, commas, blanks", "  ant , \"b,ee\" ,\"cat\nbat\" x,  \"dog\"\ttrail\n\tegg\t\n"},
        {"CR only", "ant\rbee\r\rcat\r\n\r\nb\rc\r"},
        {"no final line end", "ant\nbee\ncat"},
        {"one word", "b"},
        {"empty", ""},
        {"binary bytes", kBinary},
        {"over capacity", overCapacity},
    };
    const TempDir dir;
    for (const auto& list : lists) {
        const auto path = dir.write("list.txt", list.content);
        const WordListLoad load = loadWordList(path);
        // Blocks so small that they end inside every kind of line (a large
        // list gets blocks of odd sizes instead), and the block of the program.
        const bool large = list.content.size() > 10000;
        for (const std::size_t blockBytes :
             {std::size_t{large ? 4093u : 2u}, std::size_t{large ? 65537u : 7u},
              WordBlockReader::kBlockBytes})
            for (const auto& [what, grid] : probeGrids())
                expectSameRun(load, path, grid, blockBytes,
                              std::string(list.name) + ": " + what + " in blocks of " +
                                  std::to_string(blockBytes));
    }
}

// The words of a file read block by block, every field as the loader reads it.
std::vector<std::string> wordsInBlocks(const std::filesystem::path& path, std::size_t blockBytes) {
    WordBlocksOpen open = openWordBlocks(path, blockBytes);
    EXPECT_TRUE(open.ok()) << open.error;
    std::vector<std::string> words;
    for (std::string_view block = open.file.next(); !block.empty(); block = open.file.next())
        forEachWord(block, [&](std::string_view word) { words.emplace_back(word); });
    return words;
}

// A last field with no line end that fills its block exactly: nothing past
// the block may be read (AddressSanitizer catches a read one byte beyond).
TEST(WordBlockReader, ALastFieldThatFillsTheBlockIsReadWithinIt) {
    const struct {
        std::string content;
        std::size_t blockBytes;
    } cases[] = {
        {"abcdefg", 7},
        {"ab\ncdefg", 5},
        {"ab\r\ncd\r", 8},
        {std::string(WordBlockReader::kBlockBytes, 'w'), WordBlockReader::kBlockBytes},
    };
    const TempDir dir;
    for (const auto& c : cases) {
        const auto path = dir.write("list.txt", c.content);
        const WordList loaded = loadWordList(path).words;
        std::vector<std::string> expected;
        for (int i = 1; i <= loaded.count(); ++i)
            expected.emplace_back(loaded[i]);
        EXPECT_EQ(wordsInBlocks(path, c.blockBytes), expected)
            << c.content.substr(0, 20) << " in blocks of " << c.blockBytes;
    }
}

TEST(StreamScan, RefusesWhatTheLoaderRefusesWithTheSameLine) {
    const TempDir dir;
    const Grid grid = firstLetterLocked('A');
    for (const auto& path : {dir.path() / "missing.txt", dir.path()}) {
        const Outcome streamed = streamedRun(path, grid);
        EXPECT_FALSE(streamed.error.empty()) << path;
        EXPECT_EQ(streamed.error, loadedRun(path, grid).error);
        EXPECT_TRUE(streamed.words.empty());
    }
    const std::filesystem::path huge = dir.path() / "huge.txt";
    std::filesystem::resize_file(dir.write("huge.txt", ""), kMaxWordFileBytes + 1);
    EXPECT_EQ(streamedRun(huge, grid).error, loadedRun(huge, grid).error);
    EXPECT_NE(streamedRun(huge, grid).error.find("too large"), std::string::npos);
    // A NUL byte far into the file, past the first blocks.
    const auto binary =
        dir.write("binary.txt", std::string(3 * WordBlockReader::kBlockBytes, 'a') + '\0' + "\n");
    const Outcome streamed = streamedRun(binary, grid);
    EXPECT_EQ(streamed.error, loadedRun(binary, grid).error);
    EXPECT_NE(streamed.error.find("NUL bytes"), std::string::npos) << streamed.error;
}

// The list the benchmarks use when the environment names it, otherwise the
// list shipped with the program.
std::filesystem::path realList() {
    if (const char* bench = std::getenv("LETTRIX_BENCH_LIST"); bench && *bench) return bench;
    const auto path =
        std::filesystem::path(LETTRIX_FIXTURES_DIR) / ".." / ".." / "data" / "wordm.txt";
    if (!std::filesystem::exists(path)) ADD_FAILURE() << "missing word list " << path;
    return path;
}

// Random grids as a user fills the window: a few letters with any flags,
// often a position-locked first letter, sometimes a length and options.
Grid randomGrid(std::mt19937& random) {
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(random); };
    Grid grid;
    for (int i = pick(0, 4); i > 0; --i) {
        SlotEntry& slot = grid.slots[pick(0, kSlotCount - 1)];
        slot.letterText = std::string(1, static_cast<char>('A' + pick(0, 25)));
        const int flags = pick(0, 5);
        slot.positionLockFlag = flags == 1 || flags == 2;
        slot.notFlag = flags == 2 || flags == 3;
        slot.relativeLockFlag = flags == 4;
    }
    if (pick(0, 1)) {  // a stretch of the list, unless NOT or the end lock undo it
        grid.slots[0].letterText = std::string(1, static_cast<char>('A' + pick(0, 25)));
        grid.slots[0].positionLockFlag = true;
    }
    if (pick(0, 3) == 0) grid.options.lengthText = std::to_string(pick(2, 12));
    grid.options.includeShorter = pick(0, 3) == 0;
    grid.options.includeLonger = pick(0, 3) == 0;
    grid.options.lockToEnd = pick(0, 4) == 0;
    return grid;
}

TEST(StreamScan, MatchesTheLoadedRunOnRandomGridsOverARealList) {
    const std::filesystem::path path = realList();
    const WordListLoad load = loadWordList(path);
    ASSERT_TRUE(load.ok()) << load.error;
    ASSERT_GT(load.words.count(), 100000);
    std::mt19937 random(20261216);
    for (int run = 0; run < 300; ++run) {
        const Grid grid = randomGrid(random);
        // Now and then blocks of an odd size, which end anywhere in a line.
        const std::size_t blockBytes = run % 10 == 0 ? 4093 : WordBlockReader::kBlockBytes;
        expectSameRun(load, path, grid, blockBytes, "random grid " + std::to_string(run));
    }
}

}  // namespace
}  // namespace lettrix
