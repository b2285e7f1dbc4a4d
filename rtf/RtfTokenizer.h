#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace lettrix::rtf {

// One lexical unit of a rich-text stream.
struct RtfToken {
    enum class Kind {
        GroupStart,     // {
        GroupEnd,       // }
        ControlWord,    // \name or \nameN
        ControlSymbol,  // \ followed by one non-letter, e.g. \~ or \*
        HexByte,        // \'hh
        Text,           // a run of plain bytes, line ends removed
        End,
    };
    Kind kind = Kind::End;
    QByteArray word;  // ControlWord: the name; ControlSymbol: the one character
    bool hasParameter = false;
    std::int32_t parameter = 0;  // clamped to the 32-bit range however many digits stood there
    unsigned char byte = 0;      // HexByte
    QByteArrayView text;         // Text: a view into the input
};

// Splits rich text into tokens. Works on any bytes: it never reads past the
// end, never allocates more than one control word name, and always advances,
// so malformed or truncated input simply ends early.
class RtfTokenizer {
  public:
    explicit RtfTokenizer(QByteArrayView input) : input_(input) {}

    RtfToken next();

    // Passes over raw binary data (the payload of \binN) without reading it.
    void skipBytes(std::int64_t count);

  private:
    RtfToken readControl();
    RtfToken readText();
    void readParameter(RtfToken& token);

    QByteArrayView input_;
    qsizetype pos_ = 0;
};

}  // namespace lettrix::rtf
