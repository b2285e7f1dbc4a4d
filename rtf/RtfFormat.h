#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <cstdint>

namespace lettrix::rtf {

// Character properties of rich text, as the control words set them.
struct RtfCharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;  // \fs counts half points; 12 pt unless told otherwise
    int font = -1;        // \f index into the font table; -1 for the document's default
    int colour = 0;       // \cf index into the colour table; 0 is the automatic colour
    bool operator==(const RtfCharState&) const = default;
};

// Paragraph properties; lengths are in twips, as the control words give them.
struct RtfParagraphState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    QList<int> tabStops;
    bool inTable = false;
    bool operator==(const RtfParagraphState&) const = default;
};

// Applies a character formatting word (\b, \i, \ul, \fs, \f, \cf, ...). Returns
// false when the word is not one of them. Values are kept within sane bounds
// so that a hostile parameter cannot produce a giant font or a negative size.
bool applyCharWord(RtfCharState& state, const QByteArray& word, bool hasParameter,
                   std::int32_t parameter);

// Applies a paragraph formatting word (\ql, \li, \sb, \tx, \intbl, ...).
// \pard is left to the caller, which also ends a table context.
bool applyParagraphWord(RtfParagraphState& state, const QByteArray& word, bool hasParameter,
                        std::int32_t parameter);

QTextCharFormat toCharFormat(const RtfCharState& state, const QString& family,
                             const QColor& colour);
QTextBlockFormat toBlockFormat(const RtfParagraphState& state);

}  // namespace lettrix::rtf
