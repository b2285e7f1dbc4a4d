#include "rtf/RtfReader.h"

#include "rtf/RtfDocumentBuilder.h"
#include "rtf/RtfLimits.h"
#include "rtf/RtfLongRuns.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextCursor>
#include <optional>

namespace lettrix::rtf {

namespace {

// Where the rich text begins: after a byte order mark that some editors add
// and any blank lines before it. None when the bytes are not rich text.
std::optional<qsizetype> rtfStart(QByteArrayView bytes) {
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < bytes.size() && QChar::isSpace(static_cast<uchar>(bytes[start])))
        ++start;
    if (!bytes.sliced(start).startsWith("{\\rtf")) return std::nullopt;
    return start;
}

// Plain text is most likely UTF-8 today, or UTF-16 when it says so with a
// byte order mark; anything else is read in the Windows code page that rich
// text defaults to as well.
QString decodePlainText(const QByteArray& bytes) {
    if (const auto encoding = QStringConverter::encodingForData(bytes)) {
        return QStringDecoder(*encoding).decode(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    QStringDecoder windows("windows-1252");
    return windows.isValid() ? windows.decode(bytes) : QString::fromLatin1(bytes);
}

// The length of the text that fits the bounds of RtfLimits.h.
qsizetype shownPlainLength(const QString& text) {
    qsizetype end = std::min(text.size(), kMaxShownCharacters);
    qsizetype lineEnd = -1;
    for (qsizetype lines = 0; lines < kMaxShownParagraphs; ++lines) {
        lineEnd = text.indexOf(u'\n', lineEnd + 1);
        if (lineEnd < 0 || lineEnd >= end) return end;
    }
    return lineEnd;
}

void appendTruncatedNote(QTextDocument& document) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(QString::fromLatin1(kTruncatedNote));
}

void readPlainText(QTextDocument& document, const QByteArray& bytes) {
    const QString text = LongRunBreaker().apply(decodePlainText(bytes));
    const qsizetype shown = shownPlainLength(text);
    document.setPlainText(text.first(shown));
    if (shown < text.size()) appendTruncatedNote(document);
}

// Text files hold no zero bytes unless they are UTF-16 or UTF-32, which
// announce themselves with a byte order mark.
bool isBinary(const QByteArray& bytes) {
    return !rtfStart(bytes) && !QStringConverter::encodingForData(bytes) && bytes.contains('\0');
}

RtfFileResult failure(RtfFileResult::Status status, const QString& reason) {
    RtfFileResult result;
    result.status = status;
    result.reason = reason;
    return result;
}

QString sizeText(qint64 bytes) {
    constexpr qint64 kMegabyte = 1024 * 1024;
    if (bytes >= kMegabyte && bytes % kMegabyte == 0) {
        return QString::number(bytes / kMegabyte) + " MB";
    }
    return QString::number(bytes) + " bytes";
}

}  // namespace

std::unique_ptr<QTextDocument> readRtf(const QByteArray& bytes) {
    auto document = std::make_unique<QTextDocument>();
    readRtfInto(*document, bytes);
    return document;
}

void readRtfInto(QTextDocument& document, const QByteArray& bytes) {
    // The document is only ever shown, so an undo history would only cost.
    document.setUndoRedoEnabled(false);
    const std::optional<qsizetype> start = rtfStart(bytes);
    if (!start) {
        readPlainText(document, bytes);
        return;
    }
    RtfDocumentBuilder builder(document);
    builder.build(QByteArrayView(bytes).sliced(*start));
    if (builder.truncated()) appendTruncatedNote(document);
}

RtfFileResult readRtfFileBytes(const QString& path, qint64 maxBytes) {
    const QFileInfo info(path);
    if (!info.exists()) return failure(RtfFileResult::Status::Missing, "the file does not exist");
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        return failure(RtfFileResult::Status::Unreadable,
                       info.isFile() ? file.errorString() : QStringLiteral("it is not a file"));
    }
    const QString tooLarge = "it is larger than " + sizeText(maxBytes);
    if (file.size() > maxBytes) return failure(RtfFileResult::Status::TooLarge, tooLarge);
    // Read one byte more than allowed, so a file that grows while it is read
    // is still refused instead of being read without end.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes) return failure(RtfFileResult::Status::TooLarge, tooLarge);
    if (file.error() != QFileDevice::NoError) {
        return failure(RtfFileResult::Status::Unreadable, file.errorString());
    }
    if (isBinary(bytes)) {
        return failure(RtfFileResult::Status::Unreadable, "it is neither rich text nor plain text");
    }
    RtfFileResult result;
    result.status = RtfFileResult::Status::Loaded;
    result.bytes = bytes;
    return result;
}

RtfFileResult loadRtfFile(const QString& path, qint64 maxBytes) {
    RtfFileResult result = readRtfFileBytes(path, maxBytes);
    if (result.status == RtfFileResult::Status::Loaded) {
        result.document = readRtf(result.bytes);
        result.bytes.clear();
    }
    return result;
}

}  // namespace lettrix::rtf
