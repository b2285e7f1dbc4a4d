#include "RtfReader.h"

#include "RtfDocumentBuilder.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace lettrix::ui {

namespace {

bool looksLikeRtf(const QByteArray& bytes) {
    qsizetype start = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) start = 3;  // a byte order mark some editors add
    while (start < bytes.size() && QChar::isSpace(static_cast<uchar>(bytes[start])))
        ++start;
    return QByteArrayView(bytes).sliced(start).startsWith("{\\rtf");
}

// Plain text is most likely UTF-8 today; anything that is not valid UTF-8 is
// read in the Windows code page that the rich text default uses too.
QString decodePlainText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    QStringDecoder windows("windows-1252");
    return windows.isValid() ? windows.decode(bytes) : QString::fromLatin1(bytes);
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
    if (!looksLikeRtf(bytes)) {
        document->setPlainText(decodePlainText(bytes));
        return document;
    }
    RtfDocumentBuilder builder(*document);
    builder.build(bytes);
    return document;
}

RtfFileResult loadRtfFile(const QString& path, qint64 maxBytes) {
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
    RtfFileResult result;
    result.status = RtfFileResult::Status::Loaded;
    result.document = readRtf(bytes);
    return result;
}

}  // namespace lettrix::ui
