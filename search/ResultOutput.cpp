#include "search/ResultOutput.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <utility>

#include "search/RunState.h"

namespace lettrix {
namespace {

constexpr Canvas::Point kNotHeaderAt{5720, 600};
constexpr double kCanvasFontSize = 14;
constexpr double kNotHeaderFontSize = 10;

}  // namespace

ResultOutput::ResultOutput(ResultView& view, Canvas& canvas, std::filesystem::path directory)
    : view_(view), canvas_(canvas), directory_(std::move(directory)) {}

void ResultOutput::appendFoundWord(std::string_view word, int foundCount) {
    if (foundCount < kLiveDisplayLimit) view_.appendLine(word);
}

void ResultOutput::showProgress(int percent, int count) {
    canvas_.clear();
    canvas_.moveTo(kStatusLineAt);
    canvas_.print("Searched:  " + paddedNumber(percent) + "%     ", false);
    canvas_.print(paddedNumber(count) + "  words found", true);
}

void ResultOutput::showFoundCount(int count) {
    canvas_.clear();
    canvas_.moveTo(kStatusLineAt);
    canvas_.print(paddedNumber(count) + "  words found", true);
}

void ResultOutput::showStatusText(const std::string& text) {
    canvas_.clear();
    canvas_.moveTo(kStatusLineAt);
    canvas_.print(text, true);
}

void ResultOutput::drawNotHeader() {
    canvas_.setFontSize(kNotHeaderFontSize);
    canvas_.moveTo(kNotHeaderAt);
    canvas_.print("(NOT)", true);
    canvas_.setFontSize(kCanvasFontSize);
}

ResultOutput::TempFile ResultOutput::writeTempFile(const std::filesystem::path& file,
                                                   const std::vector<std::string>& results,
                                                   int count) const {
    // Created exclusively: another copy of the program started from the same
    // directory may be using the name this very moment, and a stale file may
    // lie there from a copy that was killed. Neither is ours to overwrite or
    // delete; the caller then shows the words from memory instead.
    std::FILE* out = std::fopen(file.c_str(), "wbx");
    if (!out) return TempFile::NotCreated;
    const auto shown = std::min(static_cast<std::size_t>(std::max(count, 0)), results.size());
    // One write of the whole text: a stream insertion per word costs more
    // than the rest of a run that finds every word.
    std::string text;
    text.reserve(shown * 12);
    for (std::size_t i = 0; i < shown; ++i)
        (text += results[i]) += "\r\n";
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    const bool closed = std::fclose(out) == 0;
    return written && closed ? TempFile::Written : TempFile::Failed;
}

void ResultOutput::showAllResults(const std::vector<std::string>& results, int count) {
    const std::filesystem::path file = tempFilePath();
    const TempFile temp = writeTempFile(file, results, count);
    view_.clear();
    const bool loaded = temp == TempFile::Written && view_.loadFile(file);
    if (temp != TempFile::NotCreated) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
    if (!loaded) view_.setLines(results, count);
}

}  // namespace lettrix
