// Reading lines of a file by offset and by a binary search over its sorted
// lines, with pread: long lines, the first and last lines, missing keys
// before, between and after the lines, and a file cut short while open.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "lexicon/RecordFile.h"
#include "tests/support/TestFiles.h"

namespace lettrix::lexicon {
namespace {

class SortedRecordFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // A header, then lines sorted by their first field; one line is far
        // longer than a read, so a search must step over it.
        content_ = "  header line\n";
        from_ = content_.size();
        for (const std::string key : {"apple", "b", "bat", "batman", "cat", "long", "zebra"}) {
            std::string line = key + " value-of-" + key;
            if (key == "long") line += std::string(20000, 'x');
            content_ += line + "\n";
        }
        ASSERT_EQ(file_.open(dir_.write("sorted.txt", content_), 1 << 20), "");
    }

    testing::TempDir dir_;
    std::string content_;
    std::uint64_t from_ = 0;
    RecordFile file_;
};

TEST_F(SortedRecordFile, FindsEveryKeyAndNothingElse) {
    for (const std::string key : {"apple", "b", "bat", "batman", "cat", "long", "zebra"}) {
        const std::string line = file_.findSorted(key, from_);
        EXPECT_TRUE(line.starts_with(key + " value-of-" + key))
            << key << ": " << line.substr(0, 40);
        if (key == "long") {
            EXPECT_EQ(line.size(), 5 + 13 + 20000u);
        }
    }
    for (const char* missing : {"a", "aaa", "ba", "bats", "c", "lon", "longer", "zz", "header"})
        EXPECT_EQ(file_.findSorted(missing, from_), "") << missing;
    EXPECT_EQ(file_.findSorted("", from_), "");
    EXPECT_EQ(file_.findSorted("two words", from_), "");
}

TEST_F(SortedRecordFile, ReadsLinesAtOffsetsAndNothingPastTheEnd) {
    EXPECT_EQ(file_.lineAt(0), "  header line");
    EXPECT_EQ(file_.lineAt(from_), "apple value-of-apple");
    EXPECT_EQ(file_.lineAt(from_ + 6), "value-of-apple");
    EXPECT_EQ(file_.lineAt(from_, 5), "apple");
    EXPECT_EQ(file_.lineAt(content_.size()), "");
    EXPECT_EQ(file_.lineAt(~std::uint64_t{0}), "");
}

TEST_F(SortedRecordFile, AFileCutShortWhileOpenGivesLessNeverAFault) {
    std::filesystem::resize_file(dir_.path() / "sorted.txt", from_ + 10);
    EXPECT_EQ(file_.findSorted("zebra", from_), "");
    EXPECT_EQ(file_.findSorted("long", from_), "");
    EXPECT_EQ(file_.lineAt(from_), "apple valu");
    EXPECT_EQ(file_.lineAt(from_ + 500), "");
}

TEST(RecordFile, RefusesWhatIsNoRegularFile) {
    testing::TempDir dir;
    RecordFile file;
    EXPECT_NE(file.open(dir.path() / "missing", 100), "");
    EXPECT_EQ(file.open(dir.path(), 100), "it is a directory");
    EXPECT_NE(file.open(dir.write("big", std::string(200, 'x')), 100).find("too large"),
              std::string::npos);
    EXPECT_EQ(file.lineAt(0), "");
}

}  // namespace
}  // namespace lettrix::lexicon
