// The keys that press the window's buttons: Return or Enter on any control
// of the criteria for GO, Escape for Stop, F1 for Help. Each must act
// exactly as a click on its button, and never where the click would not.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/ui/ProgramFixture.h"
#include "ui/HelpWindow.h"
#include "ui/ResultListView.h"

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

    void returnOrEnterOnACriteriaControlPressesGo_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const QString controls[] = {
            "Text1_1",  // the slot after the letter typed, where the focus went
            "Check4_2", "Check1_2", "Check3_2",  // NOT, position lock, relative lock
            "Text2",    "Check2",   "Check7",    // the length box and its options
            "Check5",   "Check6",                // lock to end, search within this set
        };
        for (const QString& control : controls) {
            QTest::addRow("Return on %s", qPrintable(control))
                << control << int(Qt::Key_Return) << int(Qt::NoModifier);
            QTest::addRow("keypad Enter on %s", qPrintable(control))
                << control << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        }
    }
    // Type a letter, tick or fill any control of the criteria, press Return:
    // GO runs once, and the control itself is left as it was.
    void returnOrEnterOnACriteriaControlPressesGo() {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // A first run offers "Search within this set."; a position lock
        // enables "Lock positions to end of word".
        c().rows[0].letter->setText(QStringLiteral("B"));
        c().findword->click();
        QVERIFY(c().check6->isVisible() && c().check6->isEnabled());
        c().rows[4].positionLock->setChecked(true);
        QVERIFY(c().check5->isEnabled());
        c().rows[0].letter->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(c().rows[0].letter, QStringLiteral("b"));
        auto* target = f->window().findChild<QWidget*>(control);
        QVERIFY(target);
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), target);
        const auto* flag = qobject_cast<QAbstractButton*>(target);
        const bool ticked = flag && flag->isChecked();
        int clicks = 0;
        connect(c().findword, &QPushButton::clicked, this, [&clicks] { ++clicks; });
        QTest::keyClick(focused(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicks, 1);
        if (flag) QCOMPARE(flag->isChecked(), ticked);
        QCOMPARE(state().previousCount, 3000);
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
