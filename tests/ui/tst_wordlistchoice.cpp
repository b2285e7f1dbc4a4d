// Another word list than wordm.txt: one named on the command line, and one
// dropped on the window, which replaces the list in use and everything
// derived from it, or leaves all as it was when it cannot be read.
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "tests/ui/FileDrop.h"
#include "tests/ui/ProgramFixture.h"
#include "ui/CanvasWidget.h"
#include "ui/ResultListView.h"
#include "ui/Twips.h"
#include "ui/WindowFont.h"
#include "ui/WindowListRules.h"
#include "wordlist/WordList.h"
#include "wordlist/WordListLoader.h"

namespace {

QByteArray lines(const QStringList& words) {
    QByteArray bytes;
    for (const QString& word : words)
        bytes += word.toLatin1() + "\r\n";
    return bytes;
}

// Thirty words, all with a q, whose initials run from a to z, so that the
// letter index has an entry for every letter.
QByteArray qWords() {
    QStringList words;
    for (char c = 'a'; c <= 'z'; ++c) {
        if (c == 'q')
            words << "qa"
                  << "qb"
                  << "qc"
                  << "qd";
        words << QStringLiteral("%1q").arg(QChar(c));
    }
    return lines(words);
}

// A second list: its words hold no q, the index stops at c, and every word
// is the reversal of a word of the list.
const QStringList kSecondList{"ab", "ba", "deed", "dog", "god"};

// Words, then a NUL byte, as a binary file that happens to start with text
// would hold: the whole file is refused, not read up to the NUL.
const QByteArray kWordsWithNul("ab\r\nba\r\ndo\0g\r\n", 14);
const QString kNulReason = QString::fromLatin1(lettrix::kNulBytesReason);

// A word, then one line longer than any word the window takes.
const QByteArray kOverLongLine =
    "ab\r\n" + QByteArray(int(lettrix::ui::kLongestWindowWord) + 1, 'x') + "\r\n";
const QString kOverLongReason =
    QStringLiteral("word 2 is %1 characters long").arg(lettrix::ui::kLongestWindowWord + 1);

// The files of the lists that are refused, in the program's directory.
void writeRefusedLists(const QString& directory) {
    const QDir dir(directory);
    ProgramFixture::writeFile(dir.filePath("binary.txt"), kWordsWithNul);
    ProgramFixture::writeFile(dir.filePath("empty.txt"), QByteArray(""));
    ProgramFixture::writeFile(dir.filePath("long.txt"), kOverLongLine);
}

QStringList canvasTexts(const lettrix::ui::CanvasWidget& canvas) {
    QStringList texts;
    for (const auto& item : canvas.texts())
        texts << item.text;
    return texts;
}

}  // namespace

class WordListChoiceTest : public QObject {
    Q_OBJECT

    ProgramFixture* f = nullptr;

    const lettrix::ui::MainControls& c() { return f->controls(); }
    const lettrix::WordList& words() { return f->program->data().words; }
    std::vector<std::string> viewLines() { return c().richTextBox1->lines(); }
    QString pathOf(const QString& name) { return f->dir.filePath(name); }
    QString writeList(const QString& name, const QByteArray& bytes) {
        ProgramFixture::writeFile(pathOf(name), bytes);
        return pathOf(name);
    }
    // A GO run with `letter` in the first slot, position-locked or not.
    std::vector<std::string> search(const char* letter, bool locked = false) {
        c().rows[0].letter->setText(QString::fromLatin1(letter));
        c().rows[0].positionLock->setChecked(locked);
        c().findword->click();
        return viewLines();
    }
    std::vector<std::string> reversals() {
        c().backward->click();
        return viewLines();
    }

  private Q_SLOTS:
    void init() { f = new ProgramFixture; }
    void cleanup() {
        delete f;
        f = nullptr;
    }

    void commandLineListIsUsedInsteadOfTheDefault() {
        QVERIFY(QDir(f->dir.path()).mkdir("lists"));
        f->wordListPath = writeList("lists/mine.txt", lines(kSecondList));
        QVERIFY(f->start(qWords()));
        QVERIFY(f->messages.isEmpty());
        QVERIFY(f->window().isVisible());
        QCOMPARE(words().count(), 5);
        QCOMPARE(search("D", true), (std::vector<std::string>{"deed", "dog"}));
    }

    void theListInUseIsNamedOnTheStatusLine_data() {
        QTest::addColumn<bool>("dropped");  // else named on the command line
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("shownName");  // empty: elided
        const QString unsorted = QStringLiteral(" (not in order: searches read the whole list)");
        const QStringList backwards{"god", "dog", "deed", "ba", "ab"};
        for (const bool dropped : {false, true}) {
            const char* how = dropped ? "dropped, " : "named, ";
            QTest::addRow("%splain", how) << dropped << "mine.txt" << kSecondList << "mine.txt";
            QTest::addRow("%snot ASCII", how)
                << dropped << QString::fromUtf8("w\u00f6rter \u0436.txt") << kSecondList
                << QString::fromUtf8("w\u00f6rter \u0436.txt");
            QTest::addRow("%stoo long for the window", how)
                << dropped << "start-" + QString(200, 'x') + "-end.txt" << kSecondList << QString();
            QTest::addRow("%snot in order", how)
                << dropped << "list.txt" << backwards << "list.txt" + unsorted;
            QTest::addRow("%snot in order, too long", how)
                << dropped << "start-" + QString(200, 'x') + "-end.txt" << backwards << QString();
        }
    }
    // "N words loaded from NAME" once the window is up, the same whichever
    // way the list came, and whether it is out of order; a long name loses
    // its middle and the line stays in the window.
    void theListInUseIsNamedOnTheStatusLine() {
        QFETCH(bool, dropped);
        QFETCH(QString, name);
        QFETCH(QStringList, words);
        QFETCH(QString, shownName);
        const QString path = writeList(name, lines(words));
        if (!dropped) f->wordListPath = path;
        QVERIFY(f->start(qWords()));
        if (dropped) QVERIFY(dragAndDrop(&f->window(), *filesData({path})).dropAccepted);
        QVERIFY(f->messages.isEmpty());
        const QStringList texts = canvasTexts(*c().canvas);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[1], "(NOT)");
        const QString status = texts[0];
        if (!shownName.isEmpty()) {
            QCOMPARE(status, "5 words loaded from " + shownName);
            return;
        }
        const QString end =
            words == kSecondList
                ? QStringLiteral("-end.txt")
                : QStringLiteral("-end.txt (not in order: searches read the whole list)");
        QVERIFY2(status.startsWith("5 words loaded from start-") && status.endsWith(end) &&
                     status.contains(QChar(0x2026)),
                 qPrintable(status));
        const QFontMetricsF metrics(lettrix::ui::designFont(c().canvas->texts()[0].fontSize));
        const double statusLeft = lettrix::ui::twipsToPixels(c().canvas->texts()[0].at.x);
        QVERIFY(statusLeft + metrics.horizontalAdvance(status) <= f->window().width());
    }

    // The default list says nothing while it is in order, as ever; out of
    // order, the user is told once the window is up.
    void theDefaultListIsNamedOnlyWhenOutOfOrder_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("canvas");
        QTest::newRow("in order") << kSecondList << QStringList{"(NOT)"};
        QTest::newRow("out of order")
            << QStringList{"dog", "ab"}
            << QStringList{
                   "2 words loaded from wordm.txt (not in order: searches read the whole "
                   "list)",
                   "(NOT)"};
    }
    void theDefaultListIsNamedOnlyWhenOutOfOrder() {
        QFETCH(QStringList, words);
        QFETCH(QStringList, canvas);
        QVERIFY(f->start(lines(words)));
        QCOMPARE(canvasTexts(*c().canvas), canvas);
    }

    void commandLineListThatCannotBeRead_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "nowhere.txt"
                                 << "No such file or directory";
        // The message names the file as it is spelled, in any script.
        QTest::newRow("missing, not Latin-1")
            << QString::fromUtf8("nowhere \u0436.txt") << "No such file or directory";
        QTest::newRow("a directory") << "lists"
                                     << "it is a directory";
        QTest::newRow("NUL bytes") << "binary.txt" << kNulReason;
        QTest::newRow("a line longer than a word") << "long.txt" << kOverLongReason;
    }
    void commandLineListThatCannotBeRead() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QVERIFY(QDir(f->dir.path()).mkdir("lists"));
        writeRefusedLists(f->dir.path());
        f->wordListPath = pathOf(name);
        // The default list is there and good: the named one must not fall
        // back to it.
        QVERIFY(!f->start(qWords()));
        QCOMPARE(f->messages.size(), 1);
        QVERIFY2(f->messages[0].contains('"' + pathOf(name) + "\": " + reason),
                 qPrintable(f->messages[0]));
        QVERIFY(!f->window().isVisible());
    }

    // Every derived structure must follow the new list: the letter index
    // (a locked first letter), the matcher's per-word data (a letter
    // anywhere) and the reversal search's lookup, all used on the old list
    // before the drop.
    void goodDropReplacesTheListAndResetsTheWindow() {
        QVERIFY(f->start(qWords()));
        QCOMPARE(reversals(),
                 (std::vector<std::string>{"aq", "bq", "cq", "dq", "qa", "qb", "qc", "qd", "qq"}));
        QCOMPARE(search("Q").size(), 30u);
        QVERIFY(c().check6->isEnabled());
        c().check6->setChecked(true);
        QCOMPARE(f->program->state().previousCount, 30);

        const QString path = writeList("second list.txt", lines(kSecondList));
        const DragAnswer answer = dragAndDrop(&f->window(), *filesData({path}));
        QVERIFY(answer.enterAccepted);
        QVERIFY(answer.dropAccepted);

        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('|')));
        QCOMPARE(words().count(), 5);
        QVERIFY(!c().richTextBox1->isVisible());
        QVERIFY(viewLines().empty());
        QCOMPARE(f->program->state().previousCount, 0);
        QCOMPARE(f->program->state().foundCount, 0);
        QVERIFY(!c().check6->isChecked());
        QVERIFY(!c().check6->isEnabled());
        QCOMPARE(canvasTexts(*c().canvas),
                 (QStringList{"5 words loaded from second list.txt", "(NOT)"}));
        const auto& status = c().canvas->texts().front();
        QCOMPARE(status.at.x, 330.0);
        QCOMPARE(status.at.y, 7560.0);
        QCOMPARE(status.fontSize, 14.0);

        QCOMPARE(search("D", true), (std::vector<std::string>{"deed", "dog"}));
        QCOMPARE(search("D"), (std::vector<std::string>{"deed", "dog", "god"}));
        // The lookup follows the new list, past the letters it lacks.
        QCOMPARE(reversals(), (std::vector<std::string>{"ab", "ba", "deed", "dog", "god"}));
    }

    void badDropChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("vanished") << "gone.txt"
                                  << "No such file or directory";
        QTest::newRow("a directory") << "lists"
                                     << "it is a directory";
        QTest::newRow("NUL bytes") << "binary.txt" << kNulReason;
        // Dropped by mistake, it would leave nothing to search.
        QTest::newRow("empty") << "empty.txt"
                               << "it holds no words";
        QTest::newRow("a line longer than a word") << "long.txt" << kOverLongReason;
    }
    void badDropChangesNothing() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        writeRefusedLists(f->dir.path());
        QVERIFY(f->start(qWords()));
        QCOMPARE(search("Q").size(), 30u);
        const QStringList statusBefore = canvasTexts(*c().canvas);
        QVERIFY(QDir(f->dir.path()).mkdir("lists"));

        QVERIFY(dragAndDrop(&f->window(), *filesData({pathOf(name)})).dropAccepted);

        QCOMPARE(f->messages.size(), 1);
        QVERIFY2(f->messages[0].contains('"' + pathOf(name) + "\": " + reason),
                 qPrintable(f->messages[0]));
        QCOMPARE(words().count(), 30);
        QCOMPARE(words()[1], "aq");
        QCOMPARE(viewLines().size(), 30u);
        QVERIFY(c().richTextBox1->isVisible());
        QCOMPARE(f->program->state().previousCount, 30);
        QVERIFY(c().check6->isEnabled());
        QCOMPARE(canvasTexts(*c().canvas), statusBefore);
        QCOMPARE(search("Q", true).size(), 5u);
    }

    // An empty wordm.txt is no reason to refuse start-up: the window opens
    // with no words, and a list dropped on it then replaces them.
    void emptyDefaultListStillOpensTheWindow() {
        QVERIFY(f->start(QByteArray("")));
        QVERIFY(f->messages.isEmpty());
        QCOMPARE(words().count(), 0);
        QVERIFY(f->window().isVisible());
        const QString path = writeList("second.txt", lines(kSecondList));
        QVERIFY(dragAndDrop(&f->window(), *filesData({path})).dropAccepted);
        QCOMPARE(words().count(), 5);
    }

    // The rule of start-up: the first 174,000 words, and a warning.
    void dropOverCapacityWarnsAndKeepsTheFirstWords() {
        QVERIFY(f->start(qWords()));
        QByteArray big;
        for (int i = 0; i < lettrix::WordList::kCapacity + 2; ++i)
            big += "w" + QByteArray::number(i).rightJustified(6, '0') + "\n";  // in order
        const QString path = writeList("big.txt", big);
        QVERIFY(dragAndDrop(&f->window(), *filesData({path})).dropAccepted);
        QCOMPARE(f->messages.size(), 1);
        QVERIFY2(f->messages[0].contains(path) &&
                     f->messages[0].contains("the 2 words after them are ignored"),
                 qPrintable(f->messages[0]));
        QCOMPARE(words().count(), lettrix::WordList::kCapacity);
        QCOMPARE(canvasTexts(*c().canvas).first(), "174000 words loaded from big.txt");
    }

    void whichDragsAreTaken_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<int>("actions");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("loaded");  // words in the list afterwards
        const int copyOrMove = Qt::CopyAction | Qt::MoveAction;
        QTest::newRow("a file on the window")
            << "Form1" << QStringList{"small.txt"} << copyOrMove << true << 2;
        QTest::newRow("a file on a letter slot")
            << "Text1_3" << QStringList{"small.txt"} << copyOrMove << true << 2;
        QTest::newRow("a file on a label")
            << "Label2" << QStringList{"small.txt"} << copyOrMove << true << 2;
        QTest::newRow("two files: the first")
            << "Form1" << QStringList{"small.txt", "second.txt"} << copyOrMove << true << 2;
        QTest::newRow("a web address, then a file")
            << "Form1" << QStringList{"https://example.org/w.txt", "second.txt"} << copyOrMove
            << true << 5;
        QTest::newRow("a web address only")
            << "Form1" << QStringList{"https://example.org/w.txt"} << copyOrMove << false << 30;
        QTest::newRow("no files") << "Form1" << QStringList{} << copyOrMove << false << 30;
        QTest::newRow("a file that may only be moved")
            << "Form1" << QStringList{"small.txt"} << int(Qt::MoveAction) << false << 30;
    }
    void whichDragsAreTaken() {
        QFETCH(QString, target);
        QFETCH(QStringList, urls);
        QFETCH(int, actions);
        QFETCH(bool, taken);
        QFETCH(int, loaded);
        QVERIFY(f->start(qWords()));
        writeList("small.txt", lines({"ox", "zoo"}));
        writeList("second.txt", lines(kSecondList));
        for (QString& url : urls)
            if (!url.contains("://")) url = pathOf(url);
        QWidget* widget =
            target == "Form1" ? &f->window() : f->window().findChild<QWidget*>(target);
        QVERIFY(widget);

        const DragAnswer answer =
            dragAndDrop(widget, *filesData(urls), Qt::DropActions::fromInt(actions));
        QCOMPARE(answer.enterAccepted, taken);
        QCOMPARE(answer.dropAccepted, taken);
        QCOMPARE(words().count(), loaded);
        QVERIFY(f->messages.isEmpty());
        // A file dropped on a slot is a word list, never text for the slot.
        QVERIFY(c().rows[3].letter->text().isEmpty());
    }

    void dropDuringARunIsRefused_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("search") << "findword";
        QTest::newRow("reversal search") << "backward";
    }
    void dropDuringARunIsRefused() {
        QFETCH(QString, command);
        QVERIFY(f->start(ProgramFixture::defaultWordList()));
        const int count = words().count();
        const QString path = writeList("small.txt", lines({"ox", "zoo"}));
        c().rows[0].letter->setText("E");
        // Handled at the run's first progress point.
        bool dropped = false;
        DragAnswer answer;
        QTimer::singleShot(0, &f->window(), [&] {
            answer = dragAndDrop(&f->window(), *filesData({path}));
            dropped = true;
        });
        f->window().findChild<QPushButton*>(command)->click();
        QVERIFY(dropped);
        QVERIFY(!answer.enterAccepted);
        QVERIFY(!answer.dropAccepted);
        QCoreApplication::processEvents();
        QCOMPARE(words().count(), count);
        QVERIFY(f->messages.isEmpty());
        QVERIFY(!f->program->busy());
        // Once the run is over, the same drop is taken.
        QVERIFY(dragAndDrop(&f->window(), *filesData({path})).dropAccepted);
        QCOMPARE(words().count(), 2);
    }
};

QTEST_MAIN(WordListChoiceTest)
#include "tst_wordlistchoice.moc"
