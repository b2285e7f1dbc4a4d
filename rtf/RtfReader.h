#pragma once

#include <QByteArray>
#include <QString>
#include <QTextDocument>
#include <memory>

namespace lettrix::rtf {

// Files larger than this are refused: a help document is a few kilobytes,
// and a file this size is certainly not one.
inline constexpr qint64 kMaxRtfFileBytes = 16 * 1024 * 1024;

// Reads rich text (RTF) into a document. Bytes that do not begin with
// "{\rtf" are shown as plain text instead. Never fails: malformed rich text
// yields whatever could be read from it, and text beyond the bounds of
// RtfLimits.h is replaced by a closing note.
std::unique_ptr<QTextDocument> readRtf(const QByteArray& bytes);

// The same, into an existing document, which should be empty. The text goes
// in as one edit, so a document already shown in a text box is laid out once.
void readRtfInto(QTextDocument& document, const QByteArray& bytes);

struct RtfFileResult {
    enum class Status { Loaded, Missing, Unreadable, TooLarge };
    Status status = Status::Missing;
    std::unique_ptr<QTextDocument> document;  // set only when Loaded
    QString reason;                           // why it was not, for the user
    QByteArray bytes;                         // readRtfFileBytes only: the file
};

// Reads and checks a rich-text file as loadRtfFile does, but keeps its bytes
// instead of reading them into a document, so that a caller can keep the
// file as it was and lay it out only when it is first shown.
RtfFileResult readRtfFileBytes(const QString& path, qint64 maxBytes = kMaxRtfFileBytes);

// Reads a rich-text file, refusing one larger than maxBytes and one that is
// neither rich text nor plain text (it holds zero bytes).
RtfFileResult loadRtfFile(const QString& path, qint64 maxBytes = kMaxRtfFileBytes);

}  // namespace lettrix::rtf
