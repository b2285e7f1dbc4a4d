#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "search/ResultOutput.h"
#include "tests/support/Fakes.h"
#include "tests/support/TestFiles.h"

namespace lettrix {
namespace {

using testing::FakeCanvas;
using testing::FakeResultView;
using testing::TempDir;

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whatever lies at the temporary file's name (another copy's file, a stale
// one, something that is no file), the view shows exactly this run's words,
// the file is read back only when this run created it, and nothing that was
// there before is touched.
TEST(ShowAllResults, ShowsItsOwnWordsWhateverHoldsTheFileName) {
    enum class InTheWay { Nothing, StaleFile, Directory };
    struct Case {
        const char* name;
        InTheWay inTheWay;
        int fileLoads;
    };
    const std::vector<std::string> words = {"abc", "bcd", "cde", "def"};
    for (const Case& c :
         {Case{"nothing", InTheWay::Nothing, 1}, Case{"a stale file", InTheWay::StaleFile, 0},
          Case{"a directory", InTheWay::Directory, 0}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        FakeResultView view;
        FakeCanvas canvas;
        ResultOutput output(view, canvas, dir.path());
        const auto file = output.tempFilePath();
        if (c.inTheWay == InTheWay::StaleFile) dir.write(ResultOutput::kTempFileName, "zz\r\n");
        if (c.inTheWay == InTheWay::Directory) std::filesystem::create_directory(file);
        view.lines = {"left by an earlier run"};

        output.showAllResults(words, 3);

        EXPECT_EQ(view.lines, (std::vector<std::string>{"abc", "bcd", "cde"}));
        EXPECT_EQ(view.fileLoads, c.fileLoads);
        switch (c.inTheWay) {
            case InTheWay::Nothing:
                EXPECT_FALSE(std::filesystem::exists(file));
                break;
            case InTheWay::StaleFile:
                EXPECT_EQ(contentOf(file), "zz\r\n");
                break;
            case InTheWay::Directory:
                EXPECT_TRUE(std::filesystem::is_directory(file));
                break;
        }
    }
}

}  // namespace
}  // namespace lettrix
