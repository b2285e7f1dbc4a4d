#include "ListEncoding.h"

#include "WordList.h"
#include "text/Utf8.h"

namespace lettrix::ui {

ListEncoding encodingOf(const WordList& words) {
    for (int position = 1; position <= words.count(); ++position) {
        const std::string_view word = words.word(position);
        if (!text::isUtf8(word)) return ListEncoding::Latin1;
    }
    return ListEncoding::Utf8;
}

QString decodeListText(std::string_view bytes, ListEncoding encoding) {
    const auto size = static_cast<qsizetype>(bytes.size());
    return encoding == ListEncoding::Utf8 ? QString::fromUtf8(bytes.data(), size)
                                          : QString::fromLatin1(bytes.data(), size);
}

}  // namespace lettrix::ui
