#include "rtf/RtfDocumentBuilder.h"

#include "rtf/RtfLimits.h"

#include <QHash>
#include <QSet>
#include <QTextDocument>
#include <algorithm>

namespace lettrix::rtf {

namespace {

// Word processors nest a few dozen groups at most; anything deeper is
// malformed and is read with the state of the deepest group kept.
constexpr std::size_t kMaxGroupDepth = 256;
constexpr int kMaxUnicodeSkip = 16;
constexpr char32_t kMaxCodePoint = 0x10FFFF;

// Destinations whose content is not shown: document information, styles,
// pictures, headers and footers, field instructions, list definitions.
const QSet<QByteArray>& skippedDestinations() {
    static const QSet<QByteArray> kWords = {"stylesheet",   "info",
                                            "pict",         "header",
                                            "headerl",      "headerr",
                                            "headerf",      "footer",
                                            "footerl",      "footerr",
                                            "footerf",      "footnote",
                                            "fldinst",      "object",
                                            "objdata",      "pn",
                                            "listtable",    "listoverridetable",
                                            "rsidtbl",      "xmlnstbl",
                                            "themedata",    "colorschememapping",
                                            "latentstyles", "datastore",
                                            "filetbl",      "revtbl",
                                            "generator",    "nonshppict",
                                            "shp",          "shpinst",
                                            "annotation",   "atnid",
                                            "atnauthor",    "comment",
                                            "private",      "userprops",
                                            "docvar",       "pgdsctbl",
                                            "template",     "bkmkstart",
                                            "bkmkend",      "xe",
                                            "tc",           "mmathPr",
                                            "wgrffmtfilter"};
    return kWords;
}

// Words that stand for one character.
const QHash<QByteArray, QChar>& characterWords() {
    static const QHash<QByteArray, QChar> kWords = {
        {"line", QChar::LineSeparator}, {"tab", u'\t'},           {"emdash", u'\u2014'},
        {"endash", u'\u2013'},          {"bullet", u'\u2022'},    {"lquote", u'\u2018'},
        {"rquote", u'\u2019'},          {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'},
        {"emspace", u'\u2003'},         {"enspace", u'\u2002'},   {"qmspace", u'\u2005'}};
    return kWords;
}

}  // namespace

RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument& document) : cursor_(&document) {
    groups_.emplace_back();
}

void RtfDocumentBuilder::build(QByteArrayView rtf) {
    tokenizer_ = RtfTokenizer(rtf);
    // One edit block: the document reports its change once, at the end,
    // instead of once for every piece of text.
    cursor_.beginEditBlock();
    for (RtfToken token = tokenizer_.next();
         token.kind != RtfToken::Kind::End && !documentClosed_ && !truncated_;
         token = tokenizer_.next()) {
        handle(token);
        if (shownParagraphs_ > kMaxShownParagraphs) truncated_ = true;
        if (tables_.cellsCreated() > kMaxShownTableCells) truncated_ = true;
    }
    finishDocument();
    cursor_.endEditBlock();
}

// The last paragraph needs no \par: it takes the paragraph properties in
// force where the document ends.
void RtfDocumentBuilder::finishDocument() {
    flushBytes();
    flushText();
    // A document that ends inside a table has nothing left to place there.
    if (!state().paragraph.inTable) {
        tables_.prepareContent(false);
        cursor_.setBlockFormat(toBlockFormat(state().paragraph));
    }
}

void RtfDocumentBuilder::handle(const RtfToken& token) {
    if (skipUnicodeFallback(token)) return;
    if (token.kind != RtfToken::Kind::Text && token.kind != RtfToken::Kind::HexByte) flushBytes();
    switch (token.kind) {
        case RtfToken::Kind::GroupStart:
            return openGroup();
        case RtfToken::Kind::GroupEnd:
            return closeGroup();
        case RtfToken::Kind::ControlWord:
            return controlWord(token);
        case RtfToken::Kind::ControlSymbol:
            return controlSymbol(token.word.front());
        case RtfToken::Kind::HexByte:
            return hexByte(token.byte);
        case RtfToken::Kind::Text:
            return text(token.text);
        case RtfToken::Kind::End:
            return;
    }
}

// After \uN the next characters are a fallback for readers without Unicode:
// each text byte, escape or control word counts as one; a group ends the skip.
bool RtfDocumentBuilder::skipUnicodeFallback(const RtfToken& token) {
    if (fallbackLeft_ == 0) return false;
    if (token.kind == RtfToken::Kind::GroupStart || token.kind == RtfToken::Kind::GroupEnd) {
        fallbackLeft_ = 0;
        return false;
    }
    if (token.kind != RtfToken::Kind::Text) {
        --fallbackLeft_;
        return true;
    }
    const qsizetype dropped = std::min<qsizetype>(fallbackLeft_, token.text.size());
    fallbackLeft_ -= static_cast<int>(dropped);
    if (dropped < token.text.size()) text(token.text.sliced(dropped));
    return true;
}

void RtfDocumentBuilder::openGroup() {
    if (groups_.size() >= kMaxGroupDepth) {
        ++overflowDepth_;
        return;
    }
    RtfGroupState inner = state();
    groups_.push_back(std::move(inner));
}

void RtfDocumentBuilder::closeGroup() {
    if (overflowDepth_ > 0) {
        --overflowDepth_;
        return;
    }
    // The brace that closes the document's own group ends the document, as
    // in every word processor: whatever follows it is not part of it.
    if (groups_.size() <= 2) {
        documentClosed_ = true;
        return;
    }
    // A table read after text was formatted would leave a stale format behind.
    if (state().destination == RtfDestination::FontTable ||
        state().destination == RtfDestination::ColourTable) {
        formatCached_ = false;
    }
    groups_.pop_back();
}

void RtfDocumentBuilder::controlWord(const RtfToken& token) {
    if (token.word == "bin") {
        tokenizer_.skipBytes(token.parameter);  // raw data is never shown
        return;
    }
    RtfGroupState& group = state();
    switch (group.destination) {
        case RtfDestination::Skipped:
            return;
        case RtfDestination::FontTable:
            if (token.word == "f") fonts_.select(token.parameter);
            return;
        case RtfDestination::ColourTable:
            colours_.applyWord(token.word, token.parameter);
            return;
        case RtfDestination::Body:
            break;
    }
    if (specialWord(token)) return;
    if (applyCharWord(group.chars, token.word, token.hasParameter, token.parameter)) return;
    applyParagraphWord(group.paragraph, token.word, token.hasParameter, token.parameter);
}

// Words that produce content, end a unit, switch destination or reset state.
bool RtfDocumentBuilder::specialWord(const RtfToken& token) {
    const QByteArray& word = token.word;
    RtfGroupState& group = state();
    if (const auto it = characterWords().constFind(word); it != characterWords().cend()) {
        appendText(QString(*it));
    } else if (word == "par" || word == "sect" || word == "page") {
        endParagraph();
    } else if (word == "u") {
        unicodeCharacter(token.parameter);
    } else if (word == "uc") {
        group.unicodeSkip = std::clamp(token.parameter, 0, kMaxUnicodeSkip);
    } else if (word == "plain") {
        group.chars = RtfCharState();
    } else if (word == "pard") {
        group.paragraph = RtfParagraphState();
    } else if (word == "cell" || word == "nestcell") {
        endCell();
    } else if (word == "row" || word == "nestrow") {
        flushText();
        tables_.endRow();
        ++shownParagraphs_;
    } else if (word == "trowd") {
        tables_.defineRow();
    } else if (word == "cellx") {
        tables_.addCellBoundary(token.parameter);
    } else if (word == "ansicpg") {
        codePage_.select(token.parameter);
    } else if (word == "deff") {
        defaultFont_ = std::max(token.parameter, 0);
    } else if (word == "fonttbl" || word == "colortbl" || skippedDestinations().contains(word)) {
        destinationWord(token);
    } else {
        return false;
    }
    return true;
}

void RtfDocumentBuilder::destinationWord(const RtfToken& token) {
    if (groups_.size() <= 2) return;  // the document itself is never a destination
    if (token.word == "fonttbl") {
        state().destination = RtfDestination::FontTable;
    } else if (token.word == "colortbl") {
        state().destination = RtfDestination::ColourTable;
    } else {
        state().destination = RtfDestination::Skipped;
    }
}

void RtfDocumentBuilder::controlSymbol(char symbol) {
    if (symbol == '*') {
        // "{\*\dest ...}": an optional destination; none of them is shown.
        if (groups_.size() > 2) state().destination = RtfDestination::Skipped;
        return;
    }
    if (symbol == '\\' || symbol == '{' || symbol == '}') {
        const char literal[] = {symbol, '\0'};
        text(QByteArrayView(literal, 1));
    } else if (symbol == '~') {
        if (state().destination == RtfDestination::Body) appendText(QString(QChar::Nbsp));
    } else if (symbol == '_') {
        if (state().destination == RtfDestination::Body) appendText(QString(QChar(0x2011)));
    } else if (symbol == '\n') {
        if (state().destination == RtfDestination::Body) endParagraph();
    }
}

void RtfDocumentBuilder::text(QByteArrayView bytes) {
    switch (state().destination) {
        case RtfDestination::Body:
            codePage_.addBytes(bytes);
            return;
        case RtfDestination::FontTable:
            fonts_.addText(bytes);
            return;
        case RtfDestination::ColourTable:
            colours_.addText(bytes);
            return;
        case RtfDestination::Skipped:
            return;
    }
}

void RtfDocumentBuilder::hexByte(unsigned char byte) {
    const char raw = static_cast<char>(byte);
    text(QByteArrayView(&raw, 1));
}

void RtfDocumentBuilder::unicodeCharacter(std::int32_t value) {
    fallbackLeft_ = state().unicodeSkip;
    // Values above 32767 are written as negative 16-bit numbers.
    const std::int64_t code = value < 0 ? std::int64_t{value} + 65536 : value;
    if (code <= 0 || code > kMaxCodePoint) return;
    // Characters beyond the first 65536 arrive as two \u words, one per
    // UTF-16 surrogate; kept as they are, the two meet again in the text.
    if (code <= 0xFFFF) return appendText(QString(QChar(static_cast<char16_t>(code))));
    const char32_t character = static_cast<char32_t>(code);
    appendText(QString::fromUcs4(&character, 1));
}

void RtfDocumentBuilder::appendText(const QString& input) {
    if (state().destination != RtfDestination::Body || input.isEmpty()) return;
    const QString text = longRuns_.apply(input);
    const RtfCharState& chars = state().chars;
    const bool inTable = state().paragraph.inTable;
    // Past the bound of format runs the text joins the pending run, whose
    // format it then takes.
    const bool formatChanged =
        chars != pendingChars_ && runsInParagraph_ + 1 < kMaxFormatRunsPerParagraph;
    if (!pending_.isEmpty() && (formatChanged || inTable != pendingInTable_)) flushText();
    if (pending_.isEmpty()) {
        pendingChars_ = chars;
        pendingInTable_ = inTable;
    }
    const qsizetype room = kMaxShownCharacters - shownCharacters_;
    if (text.size() > room) truncated_ = true;
    const QStringView shown = QStringView(text).first(std::min(text.size(), room));
    shownCharacters_ += shown.size();
    pending_ += shown;
}

void RtfDocumentBuilder::flushBytes() {
    if (codePage_.hasBytes()) appendText(codePage_.take());
}

void RtfDocumentBuilder::flushText() {
    if (pending_.isEmpty()) return;
    tables_.prepareContent(pendingInTable_);
    cursor_.insertText(pending_, charFormat(pendingChars_));
    pending_.clear();
    ++runsInParagraph_;
}

void RtfDocumentBuilder::endParagraph() {
    flushText();
    ++shownParagraphs_;
    longRuns_.reset();
    runsInParagraph_ = 0;
    tables_.prepareContent(state().paragraph.inTable);
    cursor_.setBlockFormat(toBlockFormat(state().paragraph));
    cursor_.insertBlock(cursor_.blockFormat(), charFormat(state().chars));
}

void RtfDocumentBuilder::endCell() {
    flushText();
    ++shownParagraphs_;
    longRuns_.reset();
    runsInParagraph_ = 0;
    tables_.prepareContent(true);
    cursor_.setBlockFormat(toBlockFormat(state().paragraph));
    tables_.endCell();
}

QTextCharFormat RtfDocumentBuilder::charFormat(const RtfCharState& chars) {
    if (formatCached_ && chars == cachedChars_) return cachedFormat_;
    const int font = chars.font >= 0 ? chars.font : defaultFont_;
    cachedFormat_ = toCharFormat(chars, fonts_.family(font), colours_.colour(chars.colour));
    cachedChars_ = chars;
    formatCached_ = true;
    return cachedFormat_;
}

}  // namespace lettrix::rtf
