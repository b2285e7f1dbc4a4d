/*
 * Collects bytes until take() decodes them with the decoder select() chose, falling back so that
 * there is a decoder for any code page number.
 */
#include "rtf/RtfCodePage.h"

namespace lettrix::rtf {

namespace {

constexpr int kDefaultCodePage = 1252;
constexpr int kUtf8CodePage = 65001;

QStringDecoder decoderFor(int codePage) {
    if (codePage == kUtf8CodePage) return QStringDecoder(QStringConverter::Utf8);
    // Tries two spellings of the name, for example windows-437 and then cp437.
    QStringDecoder decoder(QByteArray("windows-" + QByteArray::number(codePage)).constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QByteArray("cp" + QByteArray::number(codePage)).constData());
    return decoder;
}

}  // namespace

RtfCodePage::RtfCodePage() {
    select(kDefaultCodePage);
}

void RtfCodePage::select(int codePage) {
    QStringDecoder decoder = decoderFor(codePage);
    if (!decoder.isValid()) decoder = decoderFor(kDefaultCodePage);
    // Without a conversion library only Latin-1 is left, which agrees with
    // Windows-1252 on every letter outside 0x80-0x9F.
    if (!decoder.isValid()) decoder = QStringDecoder(QStringConverter::Latin1);
    // Bytes still waiting will be decoded in the new page, so call take() before switching.
    decoder_ = std::move(decoder);
}

QString RtfCodePage::take() {
    // Naming QString forces the decoding now; auto would put it off until after the clear.
    QString text = decoder_.decode(bytes_);
    bytes_.clear();
    return text;
}

}  // namespace lettrix::rtf
