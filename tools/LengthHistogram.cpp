#include "tools/LengthHistogram.h"

#include <cstddef>

#include "search/PaddedNumber.h"

namespace lettrix {
namespace {

constexpr double kBarLeft = 1500;
constexpr double kRowHeight = 300;
constexpr double kBarTop = 100;  // plus one row height per letter of length
constexpr double kBarHeight = 100;
constexpr double kWordsPerTwip = 4;
constexpr Rgb kBarColour{0, 0, 0};

std::string lengthLine(int length, int count) {
    return paddedNumber(length) + ":  " + paddedNumber(count);
}

std::string totalLine(int total) {
    return "Total words above:  " + paddedNumber(total);
}

void drawBar(int length, int count, Canvas& canvas) {
    const double top = kBarTop + kRowHeight * length;
    // The width is exact: 97 words make a bar 24.25 twips wide.
    canvas.rectangle({kBarLeft, top}, {kBarLeft + count / kWordsPerTwip, top + kBarHeight},
                     kBarColour);
}

}  // namespace

void LengthCounts::add(std::string_view word) noexcept {
    const std::size_t length = word.size();
    if (length >= std::size_t{kShortest} && length <= std::size_t{kLongest}) {
        ++byLength[length];
        ++total;
    }
}

LengthCounts countWordLengths(const WordList& words) {
    LengthCounts counts;
    for (int i = 1; i <= words.count(); ++i)
        counts.add(words[i]);
    return counts;
}

std::vector<std::string> histogramLines(const LengthCounts& counts) {
    std::vector<std::string> lines;
    for (int length = LengthCounts::kShortest; length <= LengthCounts::kLongest; ++length)
        lines.push_back(lengthLine(length, counts.byLength[length]));
    lines.emplace_back();
    lines.push_back(totalLine(counts.total));
    return lines;
}

void drawLengthHistogram(const LengthCounts& counts, Canvas& canvas) {
    canvas.clear();
    for (int length = LengthCounts::kShortest; length <= LengthCounts::kLongest; ++length) {
        const int count = counts.byLength[length];
        drawBar(length, count, canvas);
        // The rectangle leaves the cursor at its far corner; the text starts
        // at the left edge, level with the bar's bottom.
        canvas.moveTo({0, canvas.cursor().y});
        canvas.print(lengthLine(length, count), true);
    }
    canvas.print("", true);
    canvas.print(totalLine(counts.total), true);
}

}  // namespace lettrix
