#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

namespace lettrix::rtf {

// Turns the 8-bit text of a rich-text document into Unicode, in the code page
// that the document names with \ansicpgN (Windows-1252 when it names none).
// Bytes are collected first and decoded together, so that the two-byte
// characters of East Asian code pages, written as two \'hh escapes, arrive
// whole.
class RtfCodePage {
  public:
    RtfCodePage();

    // Selects the code page; an unknown one leaves Windows-1252 in force.
    void select(int codePage);

    void addByte(char byte) { bytes_.append(byte); }
    void addBytes(QByteArrayView bytes) { bytes_.append(bytes); }
    bool hasBytes() const { return !bytes_.isEmpty(); }

    // Decodes and forgets the collected bytes.
    QString take();

  private:
    QStringDecoder decoder_;
    QByteArray bytes_;
};

}  // namespace lettrix::rtf
