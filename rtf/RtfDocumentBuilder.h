#pragma once

#include "rtf/RtfCodePage.h"
#include "rtf/RtfFormat.h"
#include "rtf/RtfLongRuns.h"
#include "rtf/RtfTableWriter.h"
#include "rtf/RtfTables.h"
#include "rtf/RtfTokenizer.h"

#include <QTextCursor>
#include <vector>

class QTextDocument;

namespace lettrix::rtf {

// Where the text of the current group goes.
enum class RtfDestination { Body, FontTable, ColourTable, Skipped };

// The state that a group inherits from its parent and drops again at its end.
struct RtfGroupState {
    RtfDestination destination = RtfDestination::Body;
    RtfCharState chars;
    RtfParagraphState paragraph;
    int unicodeSkip = 1;  // \ucN: how many fallback characters follow each \uN
};

// Reads the tokens of a rich-text document into a QTextDocument. It keeps one
// state per open group up to a fixed depth; deeper groups share the deepest
// state, so no nesting can exhaust memory or the stack. Reading ends where
// the document's outermost group closes, or where the shown text reaches the
// bounds of RtfLimits.h.
class RtfDocumentBuilder {
  public:
    explicit RtfDocumentBuilder(QTextDocument& document);

    // Reads rtf, which begins with the document's opening brace.
    void build(QByteArrayView rtf);

    // Whether the document was cut short at the bounds of RtfLimits.h.
    bool truncated() const { return truncated_; }

  private:
    void handle(const RtfToken& token);
    bool skipUnicodeFallback(const RtfToken& token);
    void openGroup();
    void closeGroup();
    void controlWord(const RtfToken& token);
    bool specialWord(const RtfToken& token);
    void destinationWord(const RtfToken& token);
    void controlSymbol(char symbol);
    void text(QByteArrayView bytes);
    void hexByte(unsigned char byte);
    void unicodeCharacter(std::int32_t value);

    void appendText(const QString& text);
    void flushBytes();
    void flushText();
    void endParagraph();
    void endCell();
    void finishDocument();
    QTextCharFormat charFormat(const RtfCharState& chars);

    RtfGroupState& state() { return groups_.back(); }

    QTextCursor cursor_;
    RtfTokenizer tokenizer_{QByteArrayView()};
    RtfTableWriter tables_{cursor_};
    RtfCodePage codePage_;
    RtfFontTable fonts_;
    RtfColourTable colours_;
    LongRunBreaker longRuns_;
    std::vector<RtfGroupState> groups_;
    int overflowDepth_ = 0;
    int defaultFont_ = 0;
    int fallbackLeft_ = 0;
    bool documentClosed_ = false;
    bool truncated_ = false;
    qsizetype shownCharacters_ = 0;
    qsizetype shownParagraphs_ = 0;
    qsizetype runsInParagraph_ = 0;

    QString pending_;
    RtfCharState pendingChars_;
    bool pendingInTable_ = false;
    RtfCharState cachedChars_;
    QTextCharFormat cachedFormat_;
    bool formatCached_ = false;
};

}  // namespace lettrix::rtf
