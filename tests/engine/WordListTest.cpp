/*
 * Checks how text becomes a word list: parsing from memory, loading from disk, and the list's own
 * indexing, capacity, order flag and memory use. Most tests build a string, pass it to
 * parseWordList and inspect the returned load, which carries the words, a count of ignored ones
 * and an error text. The disk tests go through loadWordList on files in a temporary folder. Tests
 * share no state; the helpers only generate numbered input and copy a list out for comparison.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/AsNobody.h"
#include "tests/support/TestFiles.h"
#include "wordlist/FieldReader.h"
#include "wordlist/WordListLoader.h"

namespace lettrix {
namespace {

// Positions run from 1 to count() inclusive, since position 0 is the empty word. Starting at 0
// would put a false empty string at the front of each comparison.
std::vector<std::string> wordsOf(const WordList& list) {
    std::vector<std::string> words;
    for (int i = 1; i <= list.count(); ++i)
        words.emplace_back(list[i]);
    return words;
}

struct ParseCase {
    const char* name;
    // A std::string rather than a char pointer, so that a case can hold a NUL byte without being
    // cut short there.
    std::string content;
    std::vector<std::string> words;
};

// Test listings and failures name the case instead of dumping its bytes.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.name;
}

class ParseWordList : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseWordList, DeliversFieldsInFileOrder) {
    const ParseCase& c = GetParam();
    const WordListLoad load = parseWordList(c.content);
    ASSERT_TRUE(load.ok());
    EXPECT_EQ(wordsOf(load.words), c.words);
    // Empty and blank fields are dropped without being counted: the input ",\r\nx,,y,\r\n" gives
    // two words and still zero ignored.
    EXPECT_EQ(load.ignoredWords, 0);
}

// The lambda turns each case name into the test's name, so names must be unique and free of
// spaces. In the last case the length 9 leaves out the final \n, so that content ends in a lone
// \r.
INSTANTIATE_TEST_SUITE_P(
    Fields, ParseWordList,
    ::testing::Values(
        ParseCase{"ThreeLines", "apple\r\nbee\r\ncat\r\n", {"apple", "bee", "cat"}},
        ParseCase{"EmptyFile", "", {}},
        ParseCase{"NoFinalLineEnd", "apple\r\nbee", {"apple", "bee"}},
        ParseCase{"CommaSplitsALine", "ab,cd\r\n", {"ab", "cd"}},
        ParseCase{"EmptyFieldsAreNoWords", ",\r\nx,,y,\r\n", {"x", "y"}},
        ParseCase{"TrailingCommaAtEndOfFile", "a,", {"a"}},
        ParseCase{"EmptyLineIsNoWord", "a\r\n\r\nb\r\n", {"a", "b"}},
        ParseCase{"BlankLinesAreNoWords", "a\n \n\t\n \t \r\nb\n\n", {"a", "b"}},
        ParseCase{"LoneEmptyLine", "\r\n", {}}, ParseCase{"LfLineEnds", "a\nb\n", {"a", "b"}},
        ParseCase{"LoneCrLineEnds", "a\rb\r", {"a", "b"}},
        ParseCase{"MixedLineEnds", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        ParseCase{"BlanksAroundAPlainFieldDropped", "  cat \t\r\n\tdog\r\n", {"cat", "dog"}},
        ParseCase{"InnerBlanksKept", "ice cream\r\n", {"ice cream"}},
        ParseCase{"QuotedFieldHoldsCommas", "\"a,b\",c\r\n", {"a,b", "c"}},
        ParseCase{"QuotedFieldKeepsBlanks", "\" a \"\r\n", {" a "}},
        ParseCase{"TextAfterClosingQuoteSkipped", "\"ab\"cd,e\r\n", {"ab", "e"}},
        ParseCase{"UnclosedQuoteEndsAtLineEnd", "\"ab,c\r\nd\r\n", {"ab,c", "d"}},
        ParseCase{"QuoteInsideAPlainFieldKept", "o\"k\r\n", {"o\"k"}},
        ParseCase{"CapitalsAndDigitsUnchanged", "Aaron\r\n4x4\r\n", {"Aaron", "4x4"}},
        ParseCase{"NulAndHighBytesKept",
                  std::string("a\0b\r\n\xe9t\xe9\r\n", 9),
                  {std::string("a\0b", 3), "\xe9t\xe9"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(WordList, PositionZeroAndOutOfRangeAreTheEmptyWord) {
    const WordListLoad load = parseWordList("apple\r\n");
    EXPECT_EQ(load.words.count(), 1);
    EXPECT_EQ(load.words[0], "");
    EXPECT_EQ(load.words[1], "apple");
    EXPECT_EQ(load.words[2], "");
    EXPECT_EQ(load.words[-1], "");
}

// Words count from w0 while positions count from 1, so position p holds w(p-1). The result is not
// in byte order once it passes ten words: w10 sorts before w9.
std::string numberedWords(int count) {
    std::string content;
    for (int i = 0; i < count; ++i)
        content.append("w").append(std::to_string(i)).append("\r\n");
    return content;
}

TEST(WordList, CapacityIsLoadedInFullAndTheSurplusCounted) {
    struct Case {
        int fields;
        int loaded;
        int ignored;
    };
    for (const Case c : {Case{WordList::kCapacity, WordList::kCapacity, 0},
                         Case{WordList::kCapacity + 1, WordList::kCapacity, 1},
                         Case{WordList::kCapacity + 250, WordList::kCapacity, 250}}) {
        const WordListLoad load = parseWordList(numberedWords(c.fields));
        // Surplus words are not an error: the load stays ok and reports them only through
        // ignoredWords.
        ASSERT_TRUE(load.ok());
        EXPECT_EQ(load.words.count(), c.loaded) << c.fields;
        EXPECT_EQ(load.ignoredWords, c.ignored) << c.fields;
        // The last place holds the last word that fits, which shows that the surplus is dropped
        // from the end and nothing earlier is displaced.
        EXPECT_EQ(load.words[WordList::kCapacity],
                  std::string("w").append(std::to_string(WordList::kCapacity - 1)));
    }
}

// The capacity counts words: blank lines between them take no place.
TEST(WordList, BlankLinesDoNotCountAgainstTheCapacity) {
    // Each word brings two blank lines, one with a space and one empty. If they took places, the
    // list would fill after a third of the words and ignoredWords would be far above 1.
    std::string content;
    for (int i = 0; i < WordList::kCapacity; ++i)
        content.append("w").append(std::to_string(i)).append("\r\n \r\n\r\n");
    const WordListLoad load = parseWordList(content + "extra\n");
    EXPECT_EQ(load.words.count(), WordList::kCapacity);
    EXPECT_EQ(load.ignoredWords, 1);
    EXPECT_EQ(load.words[WordList::kCapacity],
              std::string("w").append(std::to_string(WordList::kCapacity - 1)));
}

// Ascending byte order, repeats allowed: capitals and digits come before
// lower case, bytes above 127 after it.
TEST(WordList, InOrderTellsAscendingByteOrder) {
    // Bytes compare as unsigned: z (0x7a) precedes 0xe9, which a signed char comparison would
    // reverse. A prefix precedes the longer word, so "abc" before "ab" is out of order. After the
    // shared "abandone", d before e decides the abandonedly and abandonee pair.
    const struct {
        const char* content;
        bool inOrder;
    } cases[] = {
        {"", true},
        {"one", true},
        {"Apple\nPear\napple\npear\n", true},
        {"7up\nZoo\nant\nant\nbee\n\xe9t\xe9\n", true},
        {"apple\nbanana\npear\nham\n", false},
        {"\xe9t\xe9\nzoo\n", false},
        {"ant\nAnt\n", false},
        {"abc\nab\n", false},
        // Neighbours that share their first eight bytes or more.
        {"abandon\nabandoned\nabandonedly\nabandonee\nabandons\n", true},
        {"abandonee\nabandonedly\n", false},
        {"abandonedly\nabandoned\n", false},
        {"abcdefghijklmnopq\nabcdefghijklmnopr\nabcdefghijklmnopr\n", true},
        {"abcdefghijklmnopr\nabcdefghijklmnopq\n", false},
        {"abcdefghz\nabcdefgh\xe9\n", true},
        {"abcdefgh\xe9\nabcdefghz\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseWordList(c.content).words.inOrder(), c.inOrder)
            << ::testing::PrintToString(std::string(c.content));
        // The same words go in again one by one, because the order flag must come out the same
        // through append as through the parser.
        WordList appended;
        for (const std::string& word : wordsOf(parseWordList(c.content).words))
            appended.append(word);
        EXPECT_EQ(appended.inOrder(), c.inOrder) << "appended";
    }
}

TEST(WordList, AFullListStoresNothingMore) {
    WordList list;
    // Equal words each take a place, so one repeated letter fills the list. ASSERT ends the test
    // at the first refusal instead of reporting thousands.
    for (int i = 0; i < WordList::kCapacity; ++i)
        ASSERT_TRUE(list.append("x"));
    EXPECT_FALSE(list.append("y"));
    EXPECT_EQ(list.count(), WordList::kCapacity);
}

TEST(WordList, OneHugeLineLoadsAsOneWord) {
    const std::string line(5 * 1024 * 1024, 'q');
    const WordListLoad load = parseWordList(line + "\r\nz\r\n");
    ASSERT_EQ(load.words.count(), 2);
    // Only the size is compared, so a failure does not print five megabytes. The short word after
    // it shows that reading resumes at the next line.
    EXPECT_EQ(load.words[1].size(), line.size());
    EXPECT_EQ(load.words[2], "z");
}

TEST(LoadWordList, ReadsAFileFromDisk) {
    testing::TempDir dir;
    const auto file = dir.write("wordm.txt", "apple\r\nbee\r\ncat\r\n");
    const WordListLoad load = loadWordList(file);
    ASSERT_TRUE(load.ok()) << load.error;
    EXPECT_EQ(wordsOf(load.words), (std::vector<std::string>{"apple", "bee", "cat"}));
}

TEST(LoadWordList, FailuresNameThePathAndTheReason) {
    testing::TempDir dir;
    std::filesystem::create_directory(dir.path() / "folder");
    struct Case {
        std::filesystem::path path;
        // A fragment of the expected message, searched for anywhere in the error text.
        const char* reason;
    };
    for (const Case& c : {Case{dir.path() / "missing.txt", "No such file"},
                          Case{dir.path() / "folder", "directory"}}) {
        const WordListLoad load = loadWordList(c.path);
        EXPECT_FALSE(load.ok());
        EXPECT_NE(load.error.find(c.path.string()), std::string::npos) << load.error;
        EXPECT_NE(load.error.find(c.reason), std::string::npos) << load.error;
        EXPECT_EQ(load.words.count(), 0);
    }
}

// The check runs as an unprivileged user: in a child process when the tests
// run as root, for whom no permission bit stops a read.
TEST(LoadWordList, UnreadableFileIsAnError) {
    testing::TempDir dir;
    const auto file = dir.write("wordm.txt", "apple\r\n");
    // The folder is open to every user; the file to nobody's reads.
    using std::filesystem::perms;
    // Execute permission on the folder lets another user reach the file by name, so that the
    // refusal comes from the file's own mode.
    std::filesystem::permissions(dir.path(),
                                 perms::owner_all | perms::group_exec | perms::others_exec);
    std::filesystem::permissions(file, perms::none);
    // Uses EXPECT throughout, since ASSERT cannot be used in a lambda that returns a value. The
    // returned 0 or 1 carries the outcome out of a child process, whose recorded failures the
    // parent does not see.
    const auto check = [&file] {
        const WordListLoad load = loadWordList(file);
        EXPECT_FALSE(load.ok());
        EXPECT_NE(load.error.find(file.string()), std::string::npos) << load.error;
        EXPECT_NE(load.error.find("Permission denied"), std::string::npos) << load.error;
        EXPECT_EQ(load.words.count(), 0);
        return ::testing::Test::HasFailure() ? 1 : 0;
    };
    if (!testing::runningAsRoot()) {
        // The result can be dropped here: failures were already recorded in this process.
        check();
        return;
    }
    const int status = testing::runAsNobody(check);
    EXPECT_EQ(status, 0) << testing::describeNobodyStatus(status);
}

TEST(WordList, MemoryStaysNearTheTextSize) {
    const std::string content = numberedWords(WordList::kCapacity);
    const WordListLoad load = parseWordList(content);
    // A six-digit word such as w100000 takes 9 bytes with its line end, so the bound allows about
    // 13.5 bytes for it, bookkeeping included. A separate std::string object per word, commonly 24
    // or 32 bytes, would break it.
    EXPECT_LE(load.words.memoryBytes(), content.size() * 3 / 2);
}

}  // namespace
}  // namespace lettrix
