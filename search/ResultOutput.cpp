#include "ResultOutput.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

#include "RunState.h"

namespace lettrix {
namespace {

constexpr Canvas::Point kStatusLineAt{330, 7560};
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

bool ResultOutput::writeTempFile(const std::filesystem::path& file,
                                 const std::vector<std::string>& results, int count) const {
    const auto shown = std::min(static_cast<std::size_t>(std::max(count, 0)), results.size());
    // One write of the whole text: a stream insertion per word costs more
    // than the rest of a run that finds every word.
    std::string text;
    text.reserve(shown * 12);
    for (std::size_t i = 0; i < shown; ++i)
        (text += results[i]) += "\r\n";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    return !out.fail();
}

void ResultOutput::showAllResults(const std::vector<std::string>& results, int count) {
    const std::filesystem::path file = tempFilePath();
    const bool written = writeTempFile(file, results, count);
    view_.clear();
    const bool loaded = written && view_.loadFile(file);
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (!loaded) view_.setLines(results, count);
}

}  // namespace lettrix
