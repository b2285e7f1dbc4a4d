#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTest>
#include <map>
#include <string>
#include <vector>

// Writes a WordNet database of a few words in WordNet's own layout: per
// part of speech a sorted index whose lines name the byte offsets of the
// word's senses, and a data file holding each sense's line at its offset.
// Glosses lists each word's glosses in sense order.
struct TinyWordNet {
    using Glosses = std::map<std::string, std::vector<std::string>>;

    // Parts: "noun", "verb", "adj", "adv"; a part not given gets one filler word.
    static void write(const QString& directory, const std::map<std::string, Glosses>& parts) {
        const std::pair<const char*, char> kinds[] = {
            {"noun", 'n'}, {"verb", 'v'}, {"adj", 'a'}, {"adv", 'r'}};
        for (const auto& [suffix, pos] : kinds) {
            Glosses words{{"zzzz", {"a filler"}}};
            if (const auto it = parts.find(suffix); it != parts.end())
                words.insert(it->second.begin(), it->second.end());
            QByteArray index, data;
            for (const auto& [word, glosses] : words) {
                QByteArray offsets;
                for (const std::string& gloss : glosses) {
                    offsets += ' ' + QByteArray::number(data.size()).rightJustified(8, '0');
                    data += QByteArray::number(data.size()).rightJustified(8, '0') + " 05 " + pos +
                            " 01 " + QByteArray::fromStdString(word) + " 0 000 | " +
                            QByteArray::fromStdString(gloss) + "  \n";
                }
                const QByteArray count = QByteArray::number(qsizetype(glosses.size()));
                index += QByteArray::fromStdString(word) + ' ' + pos + ' ' + count + " 0 " + count +
                         " 0" + offsets + "  \n";
            }
            save(QDir(directory).filePath("index." + QString::fromLatin1(suffix)), index);
            save(QDir(directory).filePath("data." + QString::fromLatin1(suffix)), data);
        }
    }

    static void save(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
};
