#include "rtf/RtfFormat.h"

#include "rtf/ScreenTwips.h"

#include <QFont>
#include <QTextOption>
#include <algorithm>

namespace lettrix::rtf {

namespace {

constexpr int kMaxHalfPoints = 2 * 400;
constexpr int kMaxTwips = 22 * 1440;  // the widest page a word processor offers
constexpr qsizetype kMaxTabStops = 64;

// A toggle word such as \b turns the property on; \b0 turns it off.
bool toggleValue(bool hasParameter, std::int32_t parameter) {
    return !hasParameter || parameter != 0;
}

int clampTwips(std::int32_t value) {
    return std::clamp(value, -kMaxTwips, kMaxTwips);
}

bool isUnderlineWord(const QByteArray& word) {
    static const QList<QByteArray> kWords = {"ul",      "uld",     "uldb",   "uldash",
                                             "ulth",    "ulw",     "ulwave", "uldashd",
                                             "ulhwave", "ulldash", "ulthd"};
    return kWords.contains(word);
}

}  // namespace

bool applyCharWord(RtfCharState& state, const QByteArray& word, bool hasParameter,
                   std::int32_t parameter) {
    if (word == "b") {
        state.bold = toggleValue(hasParameter, parameter);
    } else if (word == "i") {
        state.italic = toggleValue(hasParameter, parameter);
    } else if (isUnderlineWord(word)) {
        state.underline = toggleValue(hasParameter, parameter);
    } else if (word == "ulnone") {
        state.underline = false;
    } else if (word == "fs") {
        state.halfPoints = hasParameter ? std::clamp(parameter, 2, kMaxHalfPoints) : 24;
    } else if (word == "f") {
        state.font = std::max(parameter, 0);
    } else if (word == "cf") {
        state.colour = std::max(parameter, 0);
    } else {
        return false;
    }
    return true;
}

bool applyParagraphWord(RtfParagraphState& state, const QByteArray& word, bool hasParameter,
                        std::int32_t parameter) {
    const int twips = clampTwips(parameter);
    if (word == "ql") {
        state.alignment = Qt::AlignLeft;
    } else if (word == "qc") {
        state.alignment = Qt::AlignHCenter;
    } else if (word == "qr") {
        state.alignment = Qt::AlignRight;
    } else if (word == "qj") {
        state.alignment = Qt::AlignJustify;
    } else if (word == "li") {
        state.leftIndent = twips;
    } else if (word == "ri") {
        state.rightIndent = twips;
    } else if (word == "fi") {
        state.firstIndent = twips;
    } else if (word == "sb") {
        state.spaceBefore = std::max(twips, 0);
    } else if (word == "sa") {
        state.spaceAfter = std::max(twips, 0);
    } else if (word == "tx") {
        if (hasParameter && state.tabStops.size() < kMaxTabStops) state.tabStops.append(twips);
    } else if (word == "intbl") {
        state.inTable = toggleValue(hasParameter, parameter);
    } else {
        return false;
    }
    return true;
}

QTextCharFormat toCharFormat(const RtfCharState& state, const QString& family,
                             const QColor& colour) {
    QTextCharFormat format;
    if (!family.isEmpty()) format.setFontFamilies({family});
    format.setFontPointSize(state.halfPoints / 2.0);
    format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(state.italic);
    format.setFontUnderline(state.underline);
    if (colour.isValid()) format.setForeground(colour);
    return format;
}

QTextBlockFormat toBlockFormat(const RtfParagraphState& state) {
    QTextBlockFormat format;
    format.setAlignment(state.alignment);
    format.setLeftMargin(twipsToPixels(std::max(state.leftIndent, 0)));
    format.setRightMargin(twipsToPixels(std::max(state.rightIndent, 0)));
    format.setTextIndent(twipsToPixels(state.firstIndent));
    format.setTopMargin(twipsToPixels(state.spaceBefore));
    format.setBottomMargin(twipsToPixels(state.spaceAfter));
    // Rich text measures tab stops from the paragraph's left edge, Qt from
    // the start of the line, which for the first line lies at the left
    // indent plus the first-line indent.
    const int firstLineStart = state.leftIndent + state.firstIndent;
    QList<int> stops = state.tabStops;
    // A hanging paragraph ("\fi-360\li360", the usual list item) has an
    // implied tab stop at its left indent, so the text after a bullet and its
    // tab lines up with the wrapped lines below.
    if (state.firstIndent < 0 && stops.isEmpty()) stops.append(state.leftIndent);
    QList<QTextOption::Tab> tabs;
    for (int stop : stops) {
        if (stop > firstLineStart) {
            tabs.append(
                QTextOption::Tab(twipsToPixels(stop - firstLineStart), QTextOption::LeftTab));
        }
    }
    if (!tabs.isEmpty()) format.setTabPositions(tabs);
    return format;
}

}  // namespace lettrix::rtf
