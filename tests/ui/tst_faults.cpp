// The program under bad files, awkward input and abuse: each case must go on
// or end cleanly, say what is wrong in words, and leave no file behind.
#include <sys/stat.h>
#include <unistd.h>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "../support/AsNobody.h"
#include "tests/ui/ProgramFixture.h"
#include "ui/CanvasWidget.h"
#include "ui/HelpWindow.h"
#include "ui/ResultListView.h"

namespace {

using lettrix::testing::runningAsRoot;

// Runs the current test case (function and data row) again, alone, in this
// program started as the unprivileged user 65534; returns its status.
int rerunAsNobody() {
    QString testCase = QString::fromLatin1(QTest::currentTestFunction());
    if (const char* tag = QTest::currentDataTag(); tag && *tag)
        testCase += u':' + QString::fromUtf8(tag);
    const std::vector<std::string> arguments{testCase.toStdString()};
    const QString self = QCoreApplication::applicationFilePath();
    const int status = lettrix::testing::execAsNobody(self.toStdString(), arguments);
    if (status != lettrix::testing::kCannotStart) return status;
    // The build folder may be closed to other users (a checkout in root's
    // home): a copy in a folder open to all runs instead.
    QTemporaryDir open;
    QFile::setPermissions(open.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                           QFileDevice::ExeOther);
    const QString copy = open.filePath(QStringLiteral("tst_faults"));
    if (!QFile::copy(self, copy)) return status;
    return lettrix::testing::execAsNobody(copy.toStdString(), arguments);
}

// Permission cases prove nothing as root, who reads and writes whatever the
// permissions say: as root the case runs again as nobody, and the status of
// that run decides.
void passesAsNobody() {
    const int status = rerunAsNobody();
    QVERIFY2(status == 0, lettrix::testing::describeNobodyStatus(status).c_str());
}

// Words without an x, "b" then four letters a..p spelling i in base 16.
QByteArray manyWords(int count, const QByteArray& lineEnd = "\r\n") {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        QByteArray word = "b";
        for (int digit = 0, n = i; digit < 4; ++digit, n /= 16)
            word += static_cast<char>('a' + n % 16);
        bytes += word + lineEnd;
    }
    return bytes;
}

QByteArray randomBinary(int size) {
    QByteArray bytes(size, '\0');
    QRandomGenerator random(20240611);  // the same bytes on every run
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    for (int i = 0; i < size; i += 37)
        bytes[i] = '\0';
    return bytes;
}

// Restores a directory's permissions however the test ends, so that the
// temporary directory can be removed.
struct PermissionsBack {
    QString path;
    QFileDevice::Permissions permissions;
    ~PermissionsBack() { QFile::setPermissions(path, permissions); }
};

}  // namespace

class FaultsTest : public QObject {
    Q_OBJECT

    ProgramFixture* f = nullptr;

    const lettrix::ui::MainControls& c() { return f->controls(); }
    std::vector<std::string> viewLines() { return c().richTextBox1->lines(); }
    QString statusText() { return c().canvas->texts().front().text; }
    QString wordFile() { return f->dir.filePath(QStringLiteral("wordm.txt")); }
    QString helpFile() { return f->dir.filePath(QStringLiteral("How to use.rtf")); }
    // Only the files the test itself put there: nothing left behind.
    QStringList filesLeft() {
        return QDir(f->dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    void queueClick(QAbstractButton* button) {
        QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    }
    // A GO run that must end idle, with the controls back and no file left.
    void goAndExpectIdle() {
        c().findword->click();
        QVERIFY(!f->program->state().searching);
        QCOMPARE(c().findword->text(), QStringLiteral("GO"));
        QVERIFY(c().rows[0].letter->isEnabled());
        QVERIFY(c().richTextBox1->isVisible());
        QVERIFY(!QFile::exists(f->dir.filePath(QStringLiteral("tempfile.txt"))));
    }

  private Q_SLOTS:
    void init() { f = new ProgramFixture; }
    void cleanup() {
        delete f;
        f = nullptr;
    }

    // --- a word list that cannot be read ------------------------------------

    void unreadableWordListEndsBeforeTheWindowWithAMessage_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing"
                                 << "No such file or directory";
        QTest::newRow("a directory") << "directory"
                                     << "it is a directory";
        QTest::newRow("no read permission") << "unreadable"
                                            << "Permission denied";
        // Random bytes hold NUL bytes, which no text file holds.
        QTest::newRow("binary") << "binary"
                                << "NUL bytes";
        // 20 MB in one line is no word: the results view would lay out
        // megabytes of glyphs for its one row.
        QTest::newRow("20 MB in one line") << "one line"
                                           << "word 1 is 20971521 characters long";
    }
    void unreadableWordListEndsBeforeTheWindowWithAMessage() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        if (kind == "unreadable" && runningAsRoot()) return passesAsNobody();
        QByteArray words;  // null: the fixture writes no word list
        if (kind == "binary")
            ProgramFixture::writeFile(wordFile(), randomBinary(64 * 1024) + "\nzebra\n");
        if (kind == "one line")
            ProgramFixture::writeFile(wordFile(),
                                      "q" + QByteArray(20 * 1024 * 1024, 'e') + "\r\nquay\r\n");
        if (kind == "directory") QVERIFY(QDir(f->dir.path()).mkdir(QStringLiteral("wordm.txt")));
        if (kind == "unreadable") {
            ProgramFixture::writeFile(wordFile(), "apple\r\n");
            QVERIFY(QFile::setPermissions(wordFile(), QFileDevice::WriteOwner));
        }
        const QStringList before = filesLeft();

        QVERIFY(!f->start(words));
        QCOMPARE(f->messages.size(), 1);
        QVERIFY2(f->messages.front().contains(QStringLiteral("Cannot read the word list")),
                 qPrintable(f->messages.front()));
        QVERIFY2(f->messages.front().contains(QStringLiteral("wordm.txt")),
                 qPrintable(f->messages.front()));
        QVERIFY2(f->messages.front().contains(reason), qPrintable(f->messages.front()));
        QVERIFY(!f->window().isVisible());
        QCOMPARE(filesLeft(), before);
    }

    // --- a word list that can be read but is not a clean one ----------------

    void oddWordListsLoadAndSearch_data() {
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<int>("count");        // words loaded
        QTest::addColumn<QString>("slot0");    // position-locked letter of slot 1
        QTest::addColumn<int>("found");        // words found by that search
        QTest::addColumn<QString>("message");  // part of the one message, or ""

        QTest::newRow("empty") << QByteArray("") << 0 << "A" << 0 << "";
        // 174,001 fields: the last is counted, never stored.
        QTest::newRow("174,001 fields") << manyWords(174000) + "xylophone\r\n"
                                        << 174000 << "X" << 0 << "the 1 word after them is ignored";
        // The longest word the window takes.
        QTest::newRow("255 letters in one line") << "q" + QByteArray(254, 'e') + "\r\nquay\r\n"
                                                 << 2 << "Q" << 2 << "";
        // A quote that is never closed ends at its line end.
        QTest::newRow("unbalanced quotes")
            << QByteArray("\"apple\r\nant,\"a,b\r\nbee\"\r\n") << 4 << "A" << 3 << "";
        // Empty fields and blank lines are no words.
        QTest::newRow("only commas") << QByteArray(",,,,\r\n,\r\n \r\n") << 0 << "A" << 0 << "";
        QTest::newRow("LF, CR LF and lone CR")
            << QByteArray("ant\napple\r\narm\rbee\r\n\rcat") << 5 << "A" << 3 << "";
    }
    void oddWordListsLoadAndSearch() {
        QFETCH(QByteArray, words);
        QFETCH(int, count);
        QFETCH(QString, slot0);
        QFETCH(int, found);
        QFETCH(QString, message);

        QVERIFY(f->start(words));
        QVERIFY(f->window().isVisible());
        if (message.isEmpty()) {
            QCOMPARE(f->messages, QStringList());
        } else {
            QCOMPARE(f->messages.size(), 1);
            QVERIFY2(f->messages.front().contains(message), qPrintable(f->messages.front()));
            QVERIFY(f->messages.front().contains(QStringLiteral("174000")));
        }
        QCOMPARE(f->program->data().words.count(), count);

        c().rows[0].letter->setText(slot0);
        c().rows[0].positionLock->setChecked(true);
        goAndExpectIdle();
        QCOMPARE(f->program->state().foundCount, found);
        QCOMPARE(static_cast<int>(viewLines().size()), f->program->state().foundCount);
        QCOMPARE(statusText(),
                 QStringLiteral(" %1   words found").arg(f->program->state().foundCount));
        QCOMPARE(f->messages.size(), message.isEmpty() ? 0 : 1);
    }

    // --- a help document that cannot be shown -------------------------------

    void badHelpDocumentLeavesTheProgramWorking_data() {
        QTest::addColumn<QString>("kind");      // "file", or what stands in its place
        QTest::addColumn<QByteArray>("bytes");  // the file's content
        QTest::addColumn<QString>("shown");     // part of the text the help window shows

        const QString notRead = QStringLiteral("The help document could not be read");
        QTest::newRow("missing") << "none" << QByteArray()
                                 << "The help document could not be found";
        QTest::newRow("a directory") << "directory" << QByteArray() << notRead;
        // Opening a pipe that nobody writes to would wait for ever.
        QTest::newRow("a named pipe") << "pipe" << QByteArray() << notRead;
        QTest::newRow("empty") << "file" << QByteArray("") << "The help document is empty";
        QTest::newRow("rich text without text")
            << "file" << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\par}")
            << "The help document is empty";
        QTest::newRow("truncated")
            << "file"
            << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 How to search\\par Type a let")
            << "How to search";
        QTest::newRow("not rich text")
            << "file" << QByteArray("Just some words.\r\n") << "Just some words.";
        QTest::newRow("binary with NUL") << "file" << randomBinary(4096) << notRead;
        QByteArray huge = "{\\rtf1\\ansi ";
        while (huge.size() < 10 * 1024 * 1024)
            huge += "Lettrix finds words \\b that fit\\b0  the grid.\\par\n";
        huge += "}";
        QTest::newRow("10 MB") << "file" << huge << "Lettrix finds words that fit the grid.";
    }
    void badHelpDocumentLeavesTheProgramWorking() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        if (kind == "file") ProgramFixture::writeFile(helpFile(), bytes);
        if (kind == "directory")
            QVERIFY(QDir(f->dir.path()).mkdir(QStringLiteral("How to use.rtf")));
        if (kind == "pipe") QCOMPARE(::mkfifo(qPrintable(helpFile()), 0600), 0);

        QVERIFY(f->start("apple\r\nbee\r\n"));
        QVERIFY(f->messages.isEmpty());
        c().helpbutton->click();
        QVERIFY(f->program->help().isVisible());
        const QString text = f->program->help().document()->toPlainText();
        QVERIFY2(text.contains(shown), qPrintable(text.left(200)));

        c().rows[0].letter->setText(QStringLiteral("B"));
        goAndExpectIdle();
        QCOMPARE(viewLines(), std::vector<std::string>{"bee"});
    }

    // --- no room for the temporary file -------------------------------------

    void readOnlyDirectoryStillShowsEveryWord() {
        if (runningAsRoot()) return passesAsNobody();
        QVERIFY(f->start(manyWords(600)));
        const PermissionsBack back{f->dir.path(), QFile::permissions(f->dir.path())};
        QVERIFY(
            QFile::setPermissions(f->dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        c().rows[0].letter->setText(QStringLiteral("B"));
        goAndExpectIdle();
        QCOMPARE(viewLines().size(), std::size_t{600});
        QCOMPARE(statusText(), QStringLiteral(" 600   words found"));
        QCOMPARE(filesLeft(), QStringList{"wordm.txt"});
    }

    // --- clicks during and after a run ---------------------------------------

    void stopHelpCloseHelpDuringOneRun() {
        QVERIFY(f->start(manyWords(5000)));
        c().rows[0].letter->setText(QStringLiteral("B"));
        auto* close = f->program->help().findChild<QPushButton*>(QStringLiteral("Command1"));
        QVERIFY(close);
        queueClick(c().findword);  // Stop
        queueClick(c().helpbutton);
        queueClick(close);
        queueClick(c().helpbutton);
        goAndExpectIdle();
        QVERIFY(f->program->help().isVisible());
        const int found = f->program->state().foundCount;
        QVERIFY(found > 0 && found < 5000);
        QCOMPARE(static_cast<int>(viewLines().size()), found);
        QCOMPARE(f->program->state().previousCount, found);
        QVERIFY(f->messages.isEmpty());
        QCOMPARE(f->exits, QList<int>());
    }

    void clearCriteriaAfterAStoppedRunKeepsItsResults() {
        QVERIFY(f->start(manyWords(5000)));
        c().rows[0].letter->setText(QStringLiteral("B"));
        c().rows[0].positionLock->setChecked(true);
        c().text2->setText(QStringLiteral("5"));
        queueClick(c().findword);  // Stop
        goAndExpectIdle();
        const std::vector<std::string> shown = viewLines();
        const int found = f->program->state().foundCount;
        QVERIFY(found > 10 && found < 5000);

        c().clearall->click();
        for (const auto& row : c().rows) {
            QVERIFY(row.letter->text().isEmpty());
            QVERIFY(!row.positionLock->isChecked() && !row.relativeLock->isChecked() &&
                    !row.notFlag->isChecked());
        }
        QVERIFY(c().text2->text().isEmpty());
        QCOMPARE(viewLines(), shown);
        QCOMPARE(f->program->state().previousCount, found);
        QVERIFY(c().check6->isEnabled());

        // The stopped run's words are still there to search within: exactly
        // those of them that hold a c are found, and there are some.
        std::vector<std::string> withC;
        for (const std::string& word : shown)
            if (word.find('c') != std::string::npos) withC.push_back(word);
        QVERIFY(!withC.empty() && withC.size() < shown.size());
        c().check6->setChecked(true);
        c().rows[4].letter->setText(QStringLiteral("C"));
        goAndExpectIdle();
        QCOMPARE(viewLines(), withC);
        QCOMPARE(f->program->state().foundCount, static_cast<int>(withC.size()));
    }

    void closingTheWindowDuringARunEndsWithStatusZero() {
        QVERIFY(f->start(manyWords(3000)));
        c().rows[0].letter->setText(QStringLiteral("B"));
        QMetaObject::invokeMethod(
            &f->window(), [this] { f->window().close(); }, Qt::QueuedConnection);
        c().findword->click();
        QCOMPARE(f->exits.value(0, -1), 0);
        QVERIFY(!QFile::exists(f->dir.filePath(QStringLiteral("tempfile.txt"))));
    }

    void exitDuringAReversalSearchEndsWithStatusZero() {
        // The reversal search yields only after a word whose reversal is a
        // word too: a real list has plenty.
        QVERIFY(f->start(ProgramFixture::defaultWordList()));
        queueClick(c().end);
        c().backward->click();
        QCOMPARE(f->exits.value(0, -1), 0);
        QVERIFY(!QFile::exists(f->dir.filePath(QStringLiteral("tempfile.txt"))));
    }

    // --- awkward texts in the length box and the slots ----------------------

    void oddLengthTextsRunSensibly_data() {
        QTest::addColumn<QString>("length");
        QTest::addColumn<bool>("shorter");
        QTest::addColumn<QString>("shownAfter");  // the length box after GO
        QTest::addColumn<int>("found");

        const QString digits400 = QStringLiteral("9").repeated(400);
        // Beyond any double: a length no word has, but every word is shorter.
        QTest::newRow("400 digits") << digits400 << false << digits400 << 0;
        QTest::newRow("400 digits, shorter") << digits400 << true << digits400 << 5;
        // No exponent: the leading number is 1, corrected to 2.
        QTest::newRow("1e999") << "1e999" << false << "2" << 1;
        QTest::newRow("minus alone") << "-" << false << "2" << 1;
        QTest::newRow("blanks") << "   " << false << "2" << 1;
        QTest::newRow("a tab") << "\t" << true << "2" << 2;
    }
    void oddLengthTextsRunSensibly() {
        QFETCH(QString, length);
        QFETCH(bool, shorter);
        QFETCH(QString, shownAfter);
        QFETCH(int, found);
        QVERIFY(f->start("a\r\nbe\r\ncat\r\ndoge\r\neagle\r\n"));
        c().text2->setText(length);
        c().check2->setChecked(shorter);
        goAndExpectIdle();
        QVERIFY(f->messages.isEmpty());
        QCOMPARE(c().text2->text(), shownAfter);
        QCOMPARE(f->program->state().foundCount, found);
    }

    void pastedSlotTextsRunSensibly_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("found");  // -1: no criterion, the run complains

        QTest::newRow("many characters") << "e" + QStringLiteral("xyz\u00e9").repeated(5000)
                                         << "E" + QStringLiteral("XYZ\u00c9").repeated(5000) << 1;
        QTest::newRow("control characters first") << "\x01\x02\x7f"
                                                  << "" << -1;
        QTest::newRow("control characters after") << "e\x01\t\x1b"
                                                  << "E\x01\t\x1b" << 1;
        QTest::newRow("accented letter") << "\u00e9clair"
                                         << "" << -1;
        QTest::newRow("Greek letter") << "\u03b1"
                                      << "" << -1;
        QTest::newRow("sharp s") << "\u00df"
                                 << "" << -1;
    }
    void pastedSlotTextsRunSensibly() {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(int, found);
        QVERIFY(f->start("apple\r\nbee\r\ncat\r\neagle\r\n"));
        c().rows[0].letter->setText(pasted);
        QCOMPARE(c().rows[0].letter->text(), kept);
        c().rows[0].positionLock->setChecked(true);
        c().findword->click();
        QVERIFY(!f->program->state().searching);
        QCOMPARE(c().findword->text(), QStringLiteral("GO"));
        if (found < 0) {
            QCOMPARE(f->messages, QStringList{"You must enter a search criteria first"});
        } else {
            QVERIFY(f->messages.isEmpty());
            QCOMPARE(f->program->state().foundCount, found);
        }
    }
};

QTEST_MAIN(FaultsTest)
#include "tst_faults.moc"
