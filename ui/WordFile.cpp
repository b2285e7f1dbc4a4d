#include "WordFile.h"

#include <QSaveFile>
#include <string>

namespace lettrix::ui {

QString saveWords(const QString& path, const std::vector<std::string_view>& words) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // The whole text at once: one write call instead of one per word.
    std::string text;
    std::size_t size = 0;
    for (const std::string_view word : words)
        size += word.size() + 1;
    text.reserve(size);
    for (const std::string_view word : words)
        (text += word) += '\n';
    const auto length = static_cast<qint64>(text.size());
    // Without a commit the save file removes its temporary file when it
    // goes, and the target stays untouched.
    if (file.write(text.data(), length) != length) return file.errorString();
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace lettrix::ui
