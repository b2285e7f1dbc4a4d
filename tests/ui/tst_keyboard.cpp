// The keys that press the window's buttons: Return or Enter in a letter slot
// or the length box for GO, Escape for Stop, F1 for Help. Each must act
// exactly as a click on its button, and never where the click would not.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "HelpWindow.h"
#include "ProgramFixture.h"
#include "ResultListView.h"

class KeyboardTest : public QObject {
    Q_OBJECT

    ProgramFixture* f = nullptr;

    const lettrix::ui::MainControls& c() { return f->controls(); }
    const lettrix::RunState& state() { return f->program->state(); }
    static QWidget* focused() { return QApplication::focusWidget(); }
    // Presses `key` later, from the run's own event processing.
    void queueKey(Qt::Key key) {
        QTimer::singleShot(0, this, [key] { QTest::keyClick(focused(), key); });
    }

  private Q_SLOTS:
    void init() {
        f = new ProgramFixture;
        QVERIFY(f->start(ProgramFixture::numberedWords(3000)));
        QVERIFY(QTest::qWaitForWindowActive(&f->window()));
    }
    void cleanup() {
        delete f;
        f = nullptr;
    }

    void returnOrEnterInABoxPressesGo_data() {
        QTest::addColumn<bool>("inLengthBox");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return in a slot") << false << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter in a slot")
            << false << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Return in the length box")
            << true << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter in the length box")
            << true << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void returnOrEnterInABoxPressesGo() {
        QFETCH(bool, inLengthBox);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QLineEdit* box = inLengthBox ? c().text2 : c().rows[0].letter;
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, inLengthBox ? QStringLiteral("5") : QStringLiteral("b"));
        // After a letter the focus has moved on to the next, empty slot:
        // that is where the user presses Return.
        QCOMPARE(focused(), inLengthBox ? c().text2 : c().rows[1].letter);
        QTest::keyClick(focused(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(state().previousCount, 3000);
        QCOMPARE(c().richTextBox1->lines().size(), std::size_t{3000});
        QVERIFY(c().richTextBox1->isVisible());
        QCOMPARE(c().findword->text(), QStringLiteral("GO"));
        QVERIFY(f->messages.isEmpty());
    }

    void returnWithoutCriterionComplainsAsGoDoes() {
        QTest::keyClick(c().rows[0].letter, Qt::Key_Return);
        QCOMPARE(f->messages, QStringList{"You must enter a search criteria first"});
        QVERIFY(!c().richTextBox1->isVisible());
        QVERIFY(!state().searching);
    }

    void returnDuringARunDoesNotStopIt() {
        c().rows[0].letter->setText(QStringLiteral("B"));
        QTimer::singleShot(0, this, [this] {
            QTest::keyClick(c().rows[1].letter, Qt::Key_Return);
            QTest::keyClick(c().text2, Qt::Key_Return);
        });
        c().findword->click();
        QCOMPARE(state().previousCount, 3000);
        QVERIFY(!state().searching);
    }

    void escapeDuringARunPressesStop() {
        c().rows[0].letter->setText(QStringLiteral("B"));
        queueKey(Qt::Key_Escape);
        c().findword->click();
        // Handled at position 1000, whose word is then not tested.
        QCOMPARE(state().previousCount, 999);
        QCOMPARE(c().richTextBox1->lines().size(), std::size_t{999});
        QCOMPARE(c().findword->text(), QStringLiteral("GO"));
        QVERIFY(!state().searching);
    }

    void escapeWhenIdleDoesNothing() {
        c().rows[0].letter->setText(QStringLiteral("B"));
        QTest::keyClick(focused(), Qt::Key_Escape);
        QVERIFY(!state().searching);
        QCOMPARE(state().previousCount, 0);
        QVERIFY(!c().richTextBox1->isVisible());
        QCOMPARE(c().rows[0].letter->text(), QStringLiteral("B"));
        QVERIFY(f->messages.isEmpty());
    }

    void f1PressesHelp() {
        QVERIFY(!f->program->help().isVisible());
        QTest::keyClick(focused(), Qt::Key_F1);
        QVERIFY(f->program->help().isVisible());
        QVERIFY(!state().searching);
    }

    void f1DuringARunShowsHelpAndTheRunGoesOn() {
        c().rows[0].letter->setText(QStringLiteral("B"));
        queueKey(Qt::Key_F1);
        c().findword->click();
        QVERIFY(f->program->help().isVisible());
        QCOMPARE(state().previousCount, 3000);
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
