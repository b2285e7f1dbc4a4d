#include "ui/WordFile.h"

#include <QSaveFile>
#include <string>

namespace lettrix::ui {
namespace {

std::string joinedLines(const std::vector<std::string_view>& words) {
    std::size_t size = 0;
    for (const std::string_view word : words)
        size += word.size() + 1;
    std::string text;
    text.reserve(size);
    for (const std::string_view word : words)
        (text += word) += '\n';
    return text;
}

}  // namespace

QString saveWords(const QString& path, const std::vector<std::string_view>& words) {
    QSaveFile file(path);
    // Unbuffered, and written until every byte is taken: a buffered save
    // file whose last flush is cut short (a full disk) still renames what
    // it got over the target and reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    const std::string text = joinedLines(words);
    const auto length = static_cast<qint64>(text.size());
    for (qint64 written = 0; written < length;) {
        const qint64 step = file.write(text.data() + written, length - written);
        // Without a commit the save file removes its temporary file when it
        // goes, and the target stays untouched.
        if (step <= 0) return file.errorString();
        written += step;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace lettrix::ui
