// "Why not…?" in the results view's menu: it answers with the criteria of
// the GO run whose words fill the view, and is offered only while they do.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "tests/ui/ProgramFixture.h"
#include "tests/ui/TinyWordNet.h"
#include "ui/ResultContextMenu.h"
#include "ui/WhyNotCommand.h"

using lettrix::ui::WhyNotCommand;

namespace {

// Twelve words, so that a run finding them all offers "Search within this set.".
const QByteArray kWords =
    "ant\r\nbee\r\ncobweb\r\ncrane\r\ncream\r\ncrest\r\ndodo\r\nemu\r\nkiwi\r\nslate\r\n"
    "stove\r\nzebra\r\n";

}  // namespace

class WhyNotTest : public QObject {
    Q_OBJECT

    QTemporaryDir wordnetDir_;
    ProgramFixture* f = nullptr;
    QStringList asked_;  // the words the dialog will answer, in turn

    const lettrix::ui::MainControls& c() { return f->controls(); }
    WhyNotCommand& whyNot() { return *f->program->whyNot(); }

    void start() {
        QVERIFY(f->start(kWords));
        whyNot().setWordAsker([this](QWidget*) -> std::optional<QString> {
            if (asked_.isEmpty()) return std::nullopt;
            return asked_.takeFirst();
        });
    }
    // Slot 1 holds c with its position lock, the length box 5.
    void findFiveLetterCWords() {
        c().rows[0].letter->setText(QStringLiteral("c"));
        c().rows[0].positionLock->setChecked(true);
        c().text2->setText(QStringLiteral("5"));
        c().findword->click();
    }
    // Asks about `word` through the menu item, as a user does.
    QString askAbout(const QString& word) {
        asked_ = {word};
        f->messages.clear();
        Q_EMIT f->program->resultMenu()->menu()->aboutToShow();
        whyNot().action()->trigger();
        return f->messages.isEmpty() ? QString() : f->messages.last();
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(wordnetDir_.isValid());
        TinyWordNet::write(wordnetDir_.path(), {{"noun", {{"fjord", {"a long narrow inlet"}}}}});
        qputenv("WNSEARCHDIR", wordnetDir_.path().toLocal8Bit());
    }
    void init() { f = new ProgramFixture; }
    void cleanup() {
        delete f;
        f = nullptr;
    }

    void theItemIsInTheResultsMenu() {
        start();
        const QMenu* menu = f->program->resultMenu()->menu();
        QVERIFY(menu->actions().contains(whyNot().action()));
        QCOMPARE(whyNot().action()->text().remove(QLatin1Char('&')),
                 QStringLiteral("Why not\u2026?"));
    }

    void isOfferedOnlyAfterAGoRun() {
        start();
        QVERIFY(!whyNot().action()->isEnabled());
        QCOMPARE(askAbout(QStringLiteral("crane")), QString());
        findFiveLetterCWords();
        Q_EMIT f->program->resultMenu()->menu()->aboutToShow();
        QVERIFY(whyNot().action()->isEnabled());
    }

    void answersCriterionByCriterion_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("answer");
        QTest::newRow("found") << "crane"
                               << "crane fits\nlength 5: ok\nslot 1 (position lock): ok\n"
                                  "in the word list";
        QTest::newRow("two criteria") << "emu"
                                      << "emu does not fit\nlength 5: emu has 3 letters\n"
                                         "slot 1 (position lock): needs c first; emu has e\n"
                                         "in the word list";
        QTest::newRow("typed with blanks") << "  stove "
                                           << "stove does not fit\nlength 5: ok\n"
                                              "slot 1 (position lock): needs c first; stove has s\n"
                                              "in the word list";
        QTest::newRow("known to WordNet") << "fjord"
                                          << "fjord does not fit\nlength 5: ok\n"
                                             "slot 1 (position lock): needs c first; fjord has f\n"
                                             "not in the word list; WordNet knows it";
        QTest::newRow("unknown") << "crxyz"
                                 << "crxyz does not fit\nlength 5: ok\n"
                                    "slot 1 (position lock): ok\n"
                                    "not in the word list; WordNet does not know it either";
    }
    void answersCriterionByCriterion() {
        QFETCH(QString, word);
        QFETCH(QString, answer);
        start();
        findFiveLetterCWords();
        QCOMPARE(askAbout(word), answer);
    }

    void aCancelledDialogAnswersNothing() {
        start();
        findFiveLetterCWords();
        asked_.clear();
        f->messages.clear();
        whyNot().action()->trigger();
        QVERIFY(f->messages.isEmpty());
    }

    // The second run searched only the first run's words: a word the grid
    // takes but the set lacks is told so, and the other way round.
    void aRunWithinTheSetAnswersWithThatSet() {
        start();
        c().text2->setText(QStringLiteral("5"));
        c().check2->setChecked(true);  // and shorter: all but cobweb
        c().findword->click();
        QCOMPARE(f->program->state().previousCount, 11);
        QVERIFY(c().check6->isEnabled());
        c().check6->setChecked(true);
        c().text2->clear();
        c().check2->setChecked(false);
        c().rows[0].letter->setText(QStringLiteral("b"));
        c().findword->click();
        QCOMPARE(f->program->state().previousCount, 2);  // bee, zebra
        const QString set = QStringLiteral("the set searched within (Search within this set.)");
        QCOMPARE(askAbout(QStringLiteral("zebra")),
                 QStringLiteral("zebra fits\nslot 1: ok\nin ") + set);
        QCOMPARE(askAbout(QStringLiteral("cobweb")),
                 QStringLiteral("cobweb does not fit\nslot 1: ok\nnot in ") + set);
        QCOMPARE(askAbout(QStringLiteral("kiwi")),
                 QStringLiteral("kiwi does not fit\nslot 1: needs 1 b; kiwi has 0\nin ") + set);
    }

    // The reversal search fills the view with words no GO run chose.
    void theReversalSearchWithdrawsTheOffer() {
        start();
        findFiveLetterCWords();
        c().backward->click();
        Q_EMIT f->program->resultMenu()->menu()->aboutToShow();
        QVERIFY(!whyNot().action()->isEnabled());
    }
};

QTEST_MAIN(WhyNotTest)
#include "tst_whynot.moc"
