#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "search/Canvas.h"
#include "search/PaddedNumber.h"
#include "search/ResultView.h"

namespace lettrix {

// The output side of a search run and of the reversal search: the results
// view, the status line and the "(NOT)" header.
class ResultOutput {
  public:
    static constexpr const char* kTempFileName = "tempfile.txt";
    // Where the status line starts, in twips from the window's corner.
    static constexpr Canvas::Point kStatusLineAt{330, 7560};

    ResultOutput(ResultView& view, Canvas& canvas, std::filesystem::path programDirectory);

    void hideResultView() { view_.hide(); }
    void showResultView() { view_.show(); }
    void clearResultView() { view_.clear(); }
    // Replaces the status line by a text of its own, as the count is drawn.
    void showStatusText(const std::string& text);
    void appendFoundWord(std::string_view word, int foundCount);
    void showProgress(int percent, int count);
    void showFoundCount(int count);
    void drawNotHeader();
    // Shows the first `count` results, one a line, through the temporary file. Where
    // that file cannot be created, written or read back (a read-only program
    // directory, or the name taken by another copy of the program or by a
    // stale file), the words go into the view straight from memory: the user
    // always sees exactly the words found. Only a file this call created is
    // deleted, and it always is.
    void showAllResults(const std::vector<std::string>& results, int count);

    std::filesystem::path tempFilePath() const { return directory_ / kTempFileName; }

  private:
    enum class TempFile { NotCreated, Failed, Written };

    TempFile writeTempFile(const std::filesystem::path& file,
                           const std::vector<std::string>& results, int count) const;
    void drawStatusLine(const std::string& text);

    ResultView& view_;
    Canvas& canvas_;
    std::filesystem::path directory_;
};

}  // namespace lettrix
