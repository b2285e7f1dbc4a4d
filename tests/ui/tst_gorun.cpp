// Real GO clicks on the main window over small word lists: what the user
// sees during and after a run, Stop, Help during a run, a search within the
// last set, and the temporary file that must never be left behind.
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/ui/ProgramFixture.h"
#include "ui/CanvasWidget.h"
#include "ui/HelpWindow.h"
#include "ui/ResultListView.h"

namespace {

// A word without q: "b" and four letters a..p spelling i in base 16.
std::string filler(int i) {
    // The lowest base-16 digit comes first, so filler(1) is "bbaaa" and filler(16) is "babaa".
    // Four digits keep the words distinct up to 65535; from 65536 on they repeat.
    std::string word = "b";
    for (int digit = 0; digit < 4; ++digit, i /= 16)
        word += static_cast<char>('a' + i % 16);
    return word;
}

// A word with one q, distinct for every i.
std::string withQ(int i) {
    // The c in place of the leading b keeps these words apart from the fillers, and the q goes
    // last: withQ(1) is "cbaaaq".
    std::string word = filler(i);
    word.front() = 'c';
    word.push_back('q');
    return word;
}

// `total` words; the positions (1-based) for which `hasQ` holds get a q word.
template <typename HasQ>
QByteArray wordList(int total, HasQ hasQ, std::vector<std::string>* qWords = nullptr) {
    QByteArray bytes;
    for (int position = 1; position <= total; ++position) {
        // hasQ may be called twice for one position, so it must give the same answer both times.
        // The q words are collected in list order, which is the order the view is expected to
        // show.
        const std::string word = hasQ(position) ? withQ(position) : filler(position);
        if (hasQ(position) && qWords) qWords->push_back(word);
        bytes += QByteArray::fromStdString(word) + "\r\n";
    }
    return bytes;
}

// Keeps the order of the canvas, because tests take the first text as the status line and expect
// "(NOT)" after it.
QStringList canvasTexts(const lettrix::ui::CanvasWidget& canvas) {
    QStringList texts;
    for (const auto& item : canvas.texts())
        texts << item.text;
    return texts;
}

}  // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so every case
// gets a program of its own and f is valid only in between. A click on GO returns when the run is
// over. Checks can therefore follow it directly, while anything meant to happen during the run has
// to be queued before the click.
class GoRunTest : public QObject {
    Q_OBJECT

    ProgramFixture* f = nullptr;

    const lettrix::ui::MainControls& c() { return f->controls(); }
    void askForQ() { c().rows[0].letter->setText(QStringLiteral("Q")); }
    std::vector<std::string> viewLines() { return c().richTextBox1->lines(); }
    // The name must be the one the program writes. If the two drifted apart, the checks that no
    // file is left would pass without testing anything.
    bool tempFileLeft() { return QFile::exists(f->dir.filePath(QStringLiteral("tempfile.txt"))); }
    // Clicks GO or Stop later, from the run's own event processing.
    void queueClick(QAbstractButton* button) {
        // The posted click waits until events are processed, which first happens inside the run.
        // What it does depends on the button at that moment: on findword it is Stop while a run is
        // going and GO otherwise.
        QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    }

  private Q_SLOTS:
    void init() { f = new ProgramFixture; }
    void cleanup() {
        delete f;
        f = nullptr;
    }

    void goWithoutCriterionOnlyComplains() {
        QVERIFY(f->start(wordList(50, [](int) { return true; })));
        c().rows[3].positionLock->setChecked(true);  // flags alone are no criterion
        c().findword->click();
        QCOMPARE(f->messages, QStringList{"You must enter a search criteria first"});
        QCOMPARE(c().findword->text(), QStringLiteral("GO"));
        QVERIFY(!c().richTextBox1->isVisible());
        QVERIFY(!c().check6->isEnabled());
        QCOMPARE(f->program->state().previousCount, 0);
        QVERIFY(!f->program->state().searching);
    }

    void showsTheWordsFoundAndTheirCount_data() {
        QTest::addColumn<int>("found");
        // 10 and 11 lie on either side of the check6 condition tested below, found > 10. A new row
        // must not exceed 2500, because the list has found + 2500 words and position 2 * found has
        // to exist in it.
        QTest::newRow("none") << 0;
        QTest::newRow("ten") << 10;
        QTest::newRow("eleven") << 11;
        QTest::newRow("199, all appended") << 199;
        QTest::newRow("200, through the file") << 200;
        QTest::newRow("1500") << 1500;
    }
    void showsTheWordsFoundAndTheirCount() {
        QFETCH(int, found);
        std::vector<std::string> expected;
        // The q words take the even positions up to 2 * found: for found = 10 these are 2, 4 and
        // so on to 20, in a list of 2510 words. For 0 no position qualifies, as p / 2 is at least
        // 1 for an even p.
        QVERIFY(f->start(wordList(
            found + 2500, [&](int p) { return p % 2 == 0 && p / 2 <= found; }, &expected)));
        askForQ();
        c().findword->click();
        QCOMPARE(viewLines(), expected);
        QVERIFY(c().richTextBox1->isVisible());
        QCOMPARE(canvasTexts(*c().canvas),
                 (QStringList{QStringLiteral(" %1   words found").arg(found), "(NOT)"}));
        const auto& status = c().canvas->texts().front();
        QCOMPARE(status.at.x, 330.0);
        QCOMPARE(status.at.y, 7560.0);
        QCOMPARE(status.fontSize, 14.0);
        QVERIFY(!tempFileLeft());
        QCOMPARE(f->program->state().previousCount, found);
        QCOMPARE(c().check6->isEnabled(), found > 10);
        QVERIFY(f->messages.isEmpty());
    }

    void lockedDuringTheRunAndRestoredAfter() {
        QVERIFY(f->start(wordList(3000, [](int p) { return p % 3 == 0; })));
        askForQ();
        QStringList seen;
        // The timer fires while the run processes its events. A QCOMPARE in here would only leave
        // the lambda, so the values are collected and compared after the run; if the lambda had
        // not run by then, the empty list would fail the comparison.
        QTimer::singleShot(0, this, [&] {
            seen << c().findword->text() << c().findword->palette().color(QPalette::Button).name()
                 << QString::number(c().rows[0].letter->isEnabled())
                 << QString::number(c().rows[11].relativeLock->isEnabled())
                 << QString::number(c().text2->isEnabled())
                 << QString::number(c().check5->isEnabled())
                 << QString::number(c().check6->isEnabled())
                 << QString::number(c().clearall->isVisible())
                 << QString::number(c().label1->isVisible())
                 << QString::number(c().richTextBox1->isVisible())
                 << canvasTexts(*c().canvas).join('|');
        });
        c().findword->click();
        // The entries follow the order in which the lambda collects them, with "0" for disabled or
        // hidden. 333 is the count after 999 words, the q words being at 3, 6 and so on to 999.
        QCOMPARE(seen, (QStringList{"Stop", "#ffc0c0", "0", "0", "0", "0", "0", "0", "0", "0",
                                    "Searched:   0 %     | 333   words found|(NOT)"}));
        QCOMPARE(c().findword->text(), QStringLiteral("GO"));
        QCOMPARE(c().findword->palette().color(QPalette::Button), QColor(192, 255, 192));
        QVERIFY(c().rows[0].letter->isEnabled() && c().text2->isEnabled());
        QVERIFY(c().check5->isEnabled());
        QVERIFY(c().clearall->isVisible() && c().label1->isVisible());
    }

    void stopEndsTheRunWithTheWordsFoundSoFar() {
        // A q word at every tenth position; Stop is handled at position 1000,
        // whose word is then not tested.
        QVERIFY(f->start(wordList(5000, [](int p) { return p % 10 == 0; })));
        askForQ();
        // Queued before the run starts, so it is waiting when the run first processes events, and
        // by then the button means Stop.
        queueClick(c().findword);
        c().findword->click();
        // Positions 10, 20 and so on to 990 give 99 words; the one at 1000 would have been the
        // hundredth.
        QCOMPARE(viewLines().size(), std::size_t{99});
        QCOMPARE(canvasTexts(*c().canvas).front(), QStringLiteral(" 99   words found"));
        QCOMPARE(c().findword->text(), QStringLiteral("GO"));
        QCOMPARE(f->program->state().previousCount, 99);
        QVERIFY(c().check6->isEnabled());
        QVERIFY(c().rows[0].letter->isEnabled());
        QVERIFY(!f->program->state().searching);
    }

    void stopAfterManyWordsLoadsThemAtOnceAndLeavesNoFile() {
        QVERIFY(f->start(wordList(5000, [](int) { return true; })));
        askForQ();
        queueClick(c().findword);
        c().findword->click();
        // Every word matches here, so the 999 words tested before the Stop at position 1000 are
        // all found.
        QCOMPARE(viewLines().size(), std::size_t{999});
        QVERIFY(!tempFileLeft());
    }

    // Both queued clicks are delivered while the first click() is still on the stack. The inner
    // run therefore finishes before the outer one unwinds, and the outer one must not replace the
    // inner results with its own partial ones.
    void aQuickSecondClickStartsANestedRunWhoseResultsStand() {
        std::vector<std::string> all;
        QVERIFY(f->start(wordList(
            5000, [](int p) { return p % 10 == 0; }, &all)));
        askForQ();
        queueClick(c().findword);  // Stop
        queueClick(c().findword);  // GO again, inside the stopped run
        c().findword->click();
        QCOMPARE(viewLines(), all);
        // The inner run covers the whole list, 5000 / 10 = 500 words, whereas the stopped outer
        // run had reached only 99.
        QCOMPARE(f->program->state().previousCount, 500);
        QCOMPARE(canvasTexts(*c().canvas).front(), QStringLiteral(" 500   words found"));
        QCOMPARE(c().findword->text(), QStringLiteral("GO"));
        QVERIFY(!f->program->state().searching);
    }

    void manyClicksInOneBatchEndIdle() {
        QVERIFY(f->start(wordList(5000, [](int p) { return p % 7 == 0; })));
        askForQ();
        for (int i = 0; i < 9; ++i)
            queueClick(c().findword);
        c().findword->click();
        // Clicks may still be queued when click() returns, so this keeps processing events until
        // the program is idle.
        QTRY_VERIFY(!f->program->state().searching);
        QCOMPARE(c().findword->text(), QStringLiteral("GO"));
        QVERIFY(c().rows[0].letter->isEnabled());
        // No fixed number is expected, only that the view and the state agree, whichever run came
        // last.
        QCOMPARE(static_cast<int>(viewLines().size()), f->program->state().foundCount);
    }

    void helpOpensDuringARunWhichGoesOn() {
        QVERIFY(f->start(wordList(3000, [](int p) { return p % 2 == 0; })));
        askForQ();
        queueClick(c().helpbutton);
        c().findword->click();
        QVERIFY(f->program->help().isVisible());
        // All 3000 / 2 = 1500 words are there, so opening help did not cut the run short.
        QCOMPARE(viewLines().size(), std::size_t{1500});
    }

    void searchWithinTheSetFiltersTheLastResults() {
        std::vector<std::string> expected;
        // The second search keeps the q words that also hold a d, in the
        // order the first search found them.
        QVERIFY(f->start(wordList(600, [](int p) { return p % 3 == 0; })));
        askForQ();
        c().findword->click();
        QCOMPARE(f->program->state().previousCount, 200);
        // Must be read before the second search, which replaces the lines in the view.
        const std::vector<std::string> first = viewLines();
        // A d stands for the digit 3, so position 3, "cdaaaq", is kept and position 6, "cgaaaq",
        // is dropped. The Q in the first row stays set, so the second search asks for both
        // letters.
        for (const std::string& word : first)
            if (word.find('d') != std::string::npos) expected.push_back(word);
        c().check6->setChecked(true);
        c().rows[1].letter->setText(QStringLiteral("D"));
        c().findword->click();
        QCOMPARE(viewLines(), expected);
        QCOMPARE(f->program->state().previousCount, static_cast<int>(expected.size()));
        // The choice holds for one search; the box is cleared again afterwards.
        QVERIFY(!c().check6->isChecked());
    }

    void showsEveryWordWhenTheTemporaryFileCannotBeWritten() {
        QVERIFY(f->start(wordList(600, [](int) { return true; })));
        // A directory in the file's place: it can be neither written nor
        // removed, whoever runs the test.
        QVERIFY(QDir(f->dir.path()).mkdir(QStringLiteral("tempfile.txt")));
        askForQ();
        c().findword->click();
        QCOMPARE(viewLines().size(), std::size_t{600});
    }

    // A stale file may be another copy's file in use: it is neither
    // overwritten nor deleted, and the run still shows its own words.
    void leavesAStaleTemporaryFileAloneAndShowsItsOwnWords() {
        const QString stale = f->dir.filePath(QStringLiteral("tempfile.txt"));
        ProgramFixture::writeFile(stale, "stale\r\nwords\r\n");
        std::vector<std::string> expected;
        // Positions 101 to 600 match, which makes 500 words. Comparing the words and not just
        // their number shows that none of the stale lines got into the view.
        QVERIFY(f->start(wordList(
            600, [](int p) { return p > 100; }, &expected)));
        askForQ();
        c().findword->click();
        QCOMPARE(viewLines(), expected);
        QFile file(stale);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("stale\r\nwords\r\n"));
    }

    void theLimitStopsTheRunWithAMessage() {
        // The second argument is the limit on words found. All 400 words match, so the run meets
        // it long before the end of the list.
        QVERIFY(f->start(wordList(400, [](int) { return true; }), 50));
        askForQ();
        c().findword->click();
        QCOMPARE(f->messages,
                 QStringList{"Words exceeded  50; please use a more limiting criteria."});
        QCOMPARE(f->program->state().foundCount, 50);
        QCOMPARE(canvasTexts(*c().canvas).front(), QStringLiteral(" 50   words found"));
        // 50 words are more than the ten that otherwise enable this box, yet a run ended by the
        // limit leaves it disabled, unlike one ended by Stop.
        QVERIFY(!c().check6->isEnabled());
        QCOMPARE(c().findword->text(), QStringLiteral("GO"));
        QVERIFY(c().rows[0].letter->isEnabled());
    }

    void copiesTheSelectedWordsOrAllOfThem() {
        QVERIFY(f->start(wordList(30, [](int p) { return p <= 3; })));
        askForQ();
        c().findword->click();
        auto* view = c().richTextBox1;
        // Nothing is selected yet, and copying then takes all lines, joined by line feeds with
        // none at the end.
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        const QString all = QString::fromStdString(withQ(1) + "\n" + withQ(2) + "\n" + withQ(3));
        QCOMPARE(QGuiApplication::clipboard()->text(), all);
        // The last line is selected before the first, yet the copy must come out in list order:
        // words 1 and 3, without 2.
        view->selectionModel()->select(view->model()->index(2, 0), QItemSelectionModel::Select);
        view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::Select);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromStdString(withQ(1) + "\n" + withQ(3)));
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), all);
    }

    void exitDuringARunEndsAtOnce() {
        QVERIFY(f->start(wordList(3000, [](int) { return true; })));
        askForQ();
        queueClick(c().end);
        c().findword->click();
        // The fixture records exit codes and the process goes on, so the checks can still run.
        // This one must come first, as front() needs a non-empty list.
        QVERIFY(!f->exits.isEmpty());
        QCOMPARE(f->exits.front(), 0);
        QVERIFY(!tempFileLeft());
    }
};

QTEST_MAIN(GoRunTest)
#include "tst_gorun.moc"
