/*
 * Maps the engine's verdict on a whole list to the display's own enum, and decodes bytes by it.
 * The length is passed along because a string_view need not end in a zero byte.
 */
#include "ui/ListEncoding.h"

#include "wordlist/ListLetters.h"

namespace lettrix::ui {

ListEncoding encodingOf(const WordList& words) {
    return listEncodingOf(words) == text::Encoding::Utf8 ? ListEncoding::Utf8
                                                         : ListEncoding::Latin1;
}

QString decodeListText(std::string_view bytes, ListEncoding encoding) {
    const auto size = static_cast<qsizetype>(bytes.size());
    return encoding == ListEncoding::Utf8 ? QString::fromUtf8(bytes.data(), size)
                                          : QString::fromLatin1(bytes.data(), size);
}

}  // namespace lettrix::ui
