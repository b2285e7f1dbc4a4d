#pragma once

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ui/AppLook.h"
#include "ui/LettrixProgram.h"

// A program directory of its own for each test: a word list written by the
// test (or a copy of the default one), and a program started on it with the
// exit and the message boxes recorded instead of carried out.
struct ProgramFixture {
    QTemporaryDir dir;
    QStringList messages;
    QList<int> exits;
    QString wordListPath;  // a word list named on the command line, if any
    lettrix::text::Language language = lettrix::text::english();  // --lang
    std::unique_ptr<lettrix::ui::LettrixProgram> program;

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
        file.write(bytes);
    }

    static QByteArray readFile(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return "(unreadable)";
        return file.readAll();
    }

    // `count` words of five letters, "b" then four of a..p spelling the
    // word's number in base 16: the letter B or the length 5 finds every one,
    // enough words for a run that stops to show its progress.
    static QByteArray numberedWords(int count) {
        QByteArray bytes;
        for (int i = 0; i < count; ++i) {
            QByteArray word = "b";
            for (int digit = 0, n = i; digit < 4; ++digit, n /= 16)
                word += static_cast<char>('a' + n % 16);
            bytes += word + "\r\n";
        }
        return bytes;
    }

    static QByteArray defaultWordList() {
        QFile file(QStringLiteral(LETTRIX_BIN_DIR "/wordm.txt"));
        if (!file.open(QIODevice::ReadOnly)) qFatal("the default word list is missing");
        return file.readAll();
    }

    // Starts the program on `words` (one word a line); returns start()'s answer.
    bool start(const QByteArray& words, int resultLimit = lettrix::kResultLimit) {
        lettrix::ui::applyLettrixLook();
        if (!dir.isValid()) qFatal("no temporary directory");
        if (!words.isNull()) writeFile(dir.filePath(QStringLiteral("wordm.txt")), words);
        lettrix::ui::LettrixProgram::Options options;
        options.programDirectory = dir.path();
        options.wordListPath = wordListPath;
        options.language = language;
        options.exitProgram = [this](int status) { exits << status; };
        options.showMessage = [this](const QString& text) { messages << text; };
        options.resultLimit = resultLimit;
        program = std::make_unique<lettrix::ui::LettrixProgram>(options);
        return program->start();
    }

    lettrix::ui::MainWindow& window() { return program->window(); }
    const lettrix::ui::MainControls& controls() { return program->window().controls(); }
};
