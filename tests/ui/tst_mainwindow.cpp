// The main window as the user meets it: its layout, the slot grid's typing
// and focus rules, the flag interlocks, "clear criteria" and Exit.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/ui/ProgramFixture.h"
#include "ui/CanvasWidget.h"
#include "ui/HelpWindow.h"
#include "ui/ResultListView.h"

using lettrix::ui::SlotRow;

namespace {

// Pixels of a button's picture in exactly this colour, as a share of all.
double shareIn(const QImage& image, QColor colour) {
    qsizetype same = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb()) ++same;
    // The width is widened before the multiplication, so the product is not formed in int. The
    // image must not be empty, or this divides zero by zero.
    return double(same) / (qsizetype(image.width()) * image.height());
}

// Pixels that belong to a focus frame: the highlight is a clear blue, and
// no other part of a button (grey, the green of GO, the red of Stop, black
// text) comes near it.
int focusFramePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Both differences must be large. Grey and black give 0 and 0, the light green (192,
            // 255, 192) gives 0 and -63, and the light red (255, 192, 192) gives -63 and 0, so
            // none of them counts. A blue such as (0, 120, 215) gives 215 and 95 and does.
            if (pixel.blue() - pixel.red() >= 60 && pixel.blue() - pixel.green() >= 20) ++count;
        }
    return count;
}

// Pixels dark enough to be the caption's letters.
int captionPixels(const QImage& image) {
    // Lightness is the mean of the largest and smallest channel. The light green and light red
    // fills both come to about 223, far above the limit of 100, while black letters come to 0.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 100) ++count;
    return count;
}

QImage pictureOf(QWidget* widget) {
    // grab() paints the widget into a pixmap, so nothing on the screen can cover it. The fixed
    // format makes the colours comparable pixel by pixel.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// Runs each test, and each row of a data table, against a fresh window over the words apple, bee
// and cat. The tests act through key events, clicks, focus changes and direct writes to the
// controls, then read back texts, flags, focus, canvas and exit codes. Two rules of the slots
// shape much of the set-up: a slot entered empties itself, and a letter typed moves the focus on
// only if the next slot is empty.
class MainWindowTest : public QObject {
    Q_OBJECT

    ProgramFixture* f = nullptr;

    // k runs from 0 to 11 and is not checked.
    const SlotRow& row(int k) { return f->controls().rows[static_cast<std::size_t>(k)]; }
    QString focusName() {
        QWidget* w = QApplication::focusWidget();
        // With no focus at all the name is "(none)", so a failed comparison says so instead of
        // crashing on a null widget.
        return w ? w->objectName() : QStringLiteral("(none)");
    }
    // Types like a keyboard, one key event a character, accented ones too.
    static void type(QWidget* target, const QString& text) {
        // Every event goes to the same target, even if an earlier character has moved the focus
        // elsewhere. That is how "ab" can reach one slot whole.
        for (QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(target, &press);
        }
    }
    void focusSlot(int k) {
        // Entering a slot empties it, so a test that wants text in this slot must write it after
        // this call. The comparison stops a test from typing on unnoticed with the focus
        // elsewhere.
        row(k).letter->setFocus(Qt::MouseFocusReason);
        QCOMPARE(focusName(), QStringLiteral("Text1_%1").arg(k));
    }

  private Q_SLOTS:
    void init() {
        f = new ProgramFixture;
        QVERIFY(f->start("apple\r\nbee\r\ncat\r\n"));
        // Qt gives a widget the keyboard focus only in an active window, so without this wait the
        // focus checks would depend on timing.
        QVERIFY(QTest::qWaitForWindowActive(&f->window()));
    }
    void cleanup() {
        // Runs after failed tests too. A test may replace the fixture, as
        // goIsFlatGreenAndStopFlatRed does, as long as f points to a live one or is null when it
        // ends.
        delete f;
        f = nullptr;
    }

    void opensInItsInitialState() {
        const auto& c = f->controls();
        QCOMPARE(f->window().windowTitle(), QStringLiteral("Lettrix"));
        QVERIFY(!c.richTextBox1->isVisible());
        // Lock to end stays disabled until some position lock is ticked, and none is yet.
        QVERIFY(!c.check5->isEnabled());
        QVERIFY(!c.check6->isEnabled());
        QVERIFY(!c.count->isVisible());
        QVERIFY(!c.backward->isVisible());
        QCOMPARE(c.findword->text(), QStringLiteral("GO"));
        QCOMPARE(c.findword->palette().color(QPalette::Button), QColor(192, 255, 192));
        for (const SlotRow& r : c.rows) {
            QVERIFY(r.letter->text().isEmpty());
            QVERIFY(!r.notFlag->isChecked() && !r.positionLock->isChecked() &&
                    !r.relativeLock->isChecked());
        }
        QCOMPARE(focusName(), QStringLiteral("Text1_0"));
    }

    void placesControlsAtTheirDesignedPixels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");  // twips / 15 at 96 dpi
        // The twips come out of the pixels by multiplying by 15: x 424 is 6360 and y 56 is 840.
        QTest::newRow("Text1_0") << "Text1_0" << QRect(424, 56, 25, 26);
        QTest::newRow("Check4_11") << "Check4_11" << QRect(392, 408, 17, 24);
        QTest::newRow("Check3_5") << "Check3_5" << QRect(592, 216, 113, 23);
        QTest::newRow("Text2") << "Text2" << QRect(256, 8, 41, 32);
        QTest::newRow("RichTextBox1") << "RichTextBox1" << QRect(24, 96, 305, 361);
        QTest::newRow("Check5") << "Check5" << QRect(464, 440, 241, 25);
        QTest::newRow("findword") << "findword" << QRect(384, 472, 105, 25);
        QTest::newRow("end") << "end" << QRect(648, 472, 73, 25);
        QTest::newRow("backward") << "backward" << QRect(360, 584, 9, 22);
    }
    void placesControlsAtTheirDesignedPixels() {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        QWidget* control = f->window().findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        // geometry() is measured from the parent widget, so putting a control inside another
        // container would change these numbers even if it looked the same on screen.
        QCOMPARE(control->geometry(), pixels);
    }

    void keepsTheLayoutWhenResized() {
        const QRect before = row(4).positionLock->geometry();
        QCOMPARE(f->window().size(), QSize(737, 541));
        // The new size is smaller both ways, so a layout that followed the window would have to
        // move or shrink the control.
        f->window().resize(400, 300);
        QCOMPARE(row(4).positionLock->geometry(), before);
    }

    void tabVisitsTheDesignedOrderPassingOverHiddenAndDisabledControls() {
        // Fifty-six names, reached with fifty-five presses of Tab. Exit stands at both ends, which
        // proves that the chain closes. RichTextBox1 and backward are hidden and Check5 and Check6
        // disabled at the start, so they do not appear.
        QStringList expected{"end", "findword"};
        const auto range = [&](const char* name, int from, int to) {
            for (int k = from; k <= to; ++k)
                expected << QStringLiteral("%1_%2").arg(name).arg(k);
        };
        // The first eight rows are visited column by column. The last four form a group of their
        // own, so each range is split between 7 and 8.
        range("Text1", 0, 7);
        range("Check1", 0, 7);
        expected << "Text2"
                 << "Check2"
                 << "clearall";
        range("Check3", 0, 7);
        range("Check4", 0, 7);
        range("Check4", 8, 11);
        range("Text1", 8, 11);
        range("Check1", 8, 11);
        range("Check3", 8, 11);
        expected << "Check7"
                 << "helpbutton"
                 << "end";
        f->controls().end->setFocus(Qt::TabFocusReason);
        QStringList visited{focusName()};
        for (int i = 1; i < expected.size(); ++i) {
            // Each press goes to the widget that has the focus now, since the one before has just
            // moved it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focusName();
        }
        QCOMPARE(visited, expected);
    }

    void drawsTheNotHeaderAtStartUp() {
        const auto* canvas = f->controls().canvas;
        QCOMPARE(canvas->texts().size(), std::size_t{1});
        const auto& header = canvas->texts().front();
        QCOMPARE(header.text, QStringLiteral("(NOT)"));
        // Read as pixels these would lie outside the 737 by 541 window. At 15 twips a pixel they
        // are about 381 and 40, just left of the NOT boxes, whose column starts at 392.
        QCOMPARE(header.at.x, 5720.0);
        QCOMPARE(header.at.y, 600.0);
        QCOMPARE(header.fontSize, 10.0);
        // The header has its own size of 10, and the canvas's current size must be 14 once it has
        // been drawn, so that later texts do not inherit the smaller one.
        QCOMPARE(canvas->fontSize(), 14.0);
    }

    // --- typing into the slots -------------------------------------------

    void typingHandlesTheSlotText_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("nextText");  // what the next slot holds first
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("focus");
        // Slots count from 0, so a letter accepted in slot 2 sends the focus to Text1_3. A
        // rejected character leaves the slot empty and the focus where it was.
        QTest::newRow("letter moves on") << 2 << ""
                                         << "a"
                                         << "A"
                                         << "Text1_3";
        QTest::newRow("digit is removed") << 2 << ""
                                          << "7"
                                          << ""
                                          << "Text1_2";
        QTest::newRow("punctuation is removed") << 2 << ""
                                                << "?"
                                                << ""
                                                << "Text1_2";
        QTest::newRow("accented letter is removed") << 2 << ""
                                                    << "é"
                                                    << ""
                                                    << "Text1_2";
        QTest::newRow("blank moves on") << 5 << ""
                                        << " "
                                        << " "
                                        << "Text1_6";
        QTest::newRow("last slot goes to GO") << 11 << ""
                                              << "z"
                                              << "Z"
                                              << "findword";
        // Moving on would empty the next slot, so a filled neighbour holds the focus back and its
        // letter survives.
        QTest::newRow("filled next slot keeps focus") << 2 << "B"
                                                      << "a"
                                                      << "A"
                                                      << "Text1_2";
        QTest::newRow("second character stays") << 2 << "B"
                                                << "ab"
                                                << "AB"
                                                << "Text1_2";
    }
    void typingHandlesTheSlotText() {
        QFETCH(int, slot);
        QFETCH(QString, nextText);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, focus);
        // The neighbour is filled before the slot gets the focus, so that writing to it cannot
        // disturb the focus under test. Slot 11 has no neighbour, hence the bound.
        if (slot < 11 && !nextText.isEmpty()) row(slot + 1).letter->setText(nextText);
        focusSlot(slot);
        type(row(slot).letter, typed);
        QCOMPARE(row(slot).letter->text(), shown);
        QCOMPARE(focusName(), focus);
        // Had the focus passed through the next slot, even briefly, its letter would be gone.
        if (slot < 11 && !nextText.isEmpty()) QCOMPARE(row(slot + 1).letter->text(), nextText);
    }

    void pastedTextKeepsOnlyAnAcceptedFirstCharacter() {
        // Only the first character decides. With x in front, the tab and the control character
        // after it are kept and the letters are upper-cased. With a control character or ß in
        // front, the whole text is dropped, the good letters behind it included.
        row(3).letter->setText(QStringLiteral("xyz\t\x01"));
        QCOMPARE(row(3).letter->text(), QStringLiteral("XYZ\t\x01"));
        row(3).letter->setText(QStringLiteral("\x01xyz"));
        QCOMPARE(row(3).letter->text(), QString());
        row(3).letter->setText(QStringLiteral("ßa"));
        QCOMPARE(row(3).letter->text(), QString());
    }

    // Only the first character counts, so a slot that holds several shows
    // its start, also while more are typed; typing on still appends.
    void aSlotWithSeveralCharactersShowsItsStart_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("cursor");
        // The é and ö stand behind an accepted h, so they stay and are upper-cased, though either
        // would be refused in first place.
        const QString pasted = QStringLiteral("h\u00e9llo w\u00f6rld 123");
        const QString upper = QStringLiteral("H\u00c9LLO W\u00d6RLD 123");
        QTest::newRow("pasted") << "paste" << pasted << upper << 0;
        QTest::newRow("pasted over a letter") << "paste over" << pasted << upper << 0;
        QTest::newRow("written by the program") << "write" << pasted << upper << 0;
        // The cursor ends after the first letter, yet the text reads in the order typed. A plain
        // insertion at that cursor would turn "abc" into "ACB".
        QTest::newRow("typed one by one") << "type"
                                          << "abcdefgh"
                                          << "ABCDEFGH" << 1;
    }
    void aSlotWithSeveralCharactersShowsItsStart() {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(int, cursor);
        QLineEdit* slot = row(0).letter;
        row(1).letter->setText(QStringLiteral("B"));  // the focus stays in slot 1
        focusSlot(0);
        if (how == "write") {
            slot->setText(text);
        } else if (how == "type") {
            type(slot, text);
        } else {
            if (how == "paste over") {
                // The q goes in first and is then selected, so the paste replaces a letter instead
                // of landing in an empty slot.
                type(slot, QStringLiteral("q"));
                slot->selectAll();
            }
            QGuiApplication::clipboard()->setText(text);
            // Uses the platform's own key binding for Paste, so the text takes the same way in as
            // a user's.
            QTest::keySequence(slot, QKeySequence::Paste);
        }
        QCOMPARE(slot->text(), shown);
        QCOMPARE(slot->cursorPosition(), cursor);
        QCOMPARE(focusName(), QStringLiteral("Text1_0"));
        // The first character lies wholly inside the box, where the user
        // sees it (the box scrolls to its cursor when it is painted).
        slot->grab();
        const int cursorX = slot->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        const int first = slot->fontMetrics().horizontalAdvance(shown.left(1));
        // The cursor stands before the first character at position 0 and after it at position 1,
        // where the character's width is taken off. With a width of 10 and the cursor at 14, the
        // character runs from 4 to 14.
        const int left = cursor == 0 ? cursorX : cursorX - first;
        QVERIFY2(
            left >= slot->contentsRect().left() && left + first <= slot->contentsRect().right(),
            qPrintable(QStringLiteral("first character at %1..%2").arg(left).arg(left + first)));
    }

    void deletingALetterLeavesTheSlotEmptyWithTheFocus() {
        // A filled second slot keeps the focus in the first once "a" is typed, so the Backspace
        // that follows is pressed in the same slot.
        row(1).letter->setText(QStringLiteral("B"));
        focusSlot(0);
        QTest::keyClicks(row(0).letter, "a");
        QCOMPARE(focusName(), QStringLiteral("Text1_0"));
        QTest::keyClick(row(0).letter, Qt::Key_Backspace);
        QCOMPARE(row(0).letter->text(), QString());
        QCOMPARE(focusName(), QStringLiteral("Text1_0"));
    }

    // Keys the grid leaves free move between the slots; the slot entered
    // empties itself as every slot entered does, and the slot left keeps its
    // letter.
    void keysThatMoveBetweenSlots_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");  // of the slot the key is pressed in
        QTest::addColumn<int>("to");
        // Up goes to the slot before and Down to the one after, whether or not the slot holds a
        // letter. Backspace does so only from an empty slot. At the two ends the focus stays put
        // and does not wrap round.
        QTest::newRow("Up") << 5 << int(Qt::Key_Up) << "A" << 4;
        QTest::newRow("Up from an empty slot") << 5 << int(Qt::Key_Up) << "" << 4;
        QTest::newRow("Down") << 5 << int(Qt::Key_Down) << "A" << 6;
        QTest::newRow("Up on the first slot") << 0 << int(Qt::Key_Up) << "A" << 0;
        QTest::newRow("Down on the last slot") << 11 << int(Qt::Key_Down) << "" << 11;
        QTest::newRow("Backspace in an empty slot") << 5 << int(Qt::Key_Backspace) << "" << 4;
        QTest::newRow("Backspace in the empty first slot")
            << 0 << int(Qt::Key_Backspace) << "" << 0;
    }
    void keysThatMoveBetweenSlots() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, to);
        for (int k = 0; k < 12; ++k)
            row(k).letter->setText(QStringLiteral("Q"));
        // The order matters: all slots are filled, then entering this one empties it, and only
        // then is its own text written. Writing the text before the focus came would lose it.
        focusSlot(from);
        row(from).letter->setText(text);
        QCOMPARE(focusName(), QStringLiteral("Text1_%1").arg(from));
        QTest::keyClick(row(from).letter, Qt::Key(key));
        QCOMPARE(focusName(), QStringLiteral("Text1_%1").arg(to));
        // For Down from slot 5, slot 6 loses its Q and slot 5 keeps its A. Where the key leads
        // nowhere the slot was not entered again, so its text is still there.
        QCOMPARE(row(to).letter->text(), to == from ? text : QString());
        if (to != from) QCOMPARE(row(from).letter->text(), text);
        for (int k = 0; k < 12; ++k)
            if (k != from && k != to) QCOMPARE(row(k).letter->text(), QStringLiteral("Q"));
    }

    // Backspace deletes the slot's own letter and stays; a second one goes
    // back and empties the slot before, as in one long box.
    void backspaceDeletesThenGoesBack() {
        row(2).letter->setText(QStringLiteral("C"));
        // The E keeps the focus in slot 3 after "d" is typed. The C in slot 2 is there to be
        // emptied by the second Backspace.
        row(4).letter->setText(QStringLiteral("E"));
        focusSlot(3);
        QTest::keyClicks(row(3).letter, "d");
        QCOMPARE(focusName(), QStringLiteral("Text1_3"));
        QTest::keyClick(row(3).letter, Qt::Key_Backspace);
        QCOMPARE(row(3).letter->text(), QString());
        QCOMPARE(focusName(), QStringLiteral("Text1_3"));
        QTest::keyClick(row(3).letter, Qt::Key_Backspace);
        QCOMPARE(focusName(), QStringLiteral("Text1_2"));
        QCOMPARE(row(2).letter->text(), QString());
        QCOMPARE(row(4).letter->text(), QStringLiteral("E"));
    }

    void enteringAFilledSlotEmptiesIt() {
        row(4).letter->setText(QStringLiteral("K"));
        // The slot is entered once by mouse and once by Tab, since it must empty itself whatever
        // the reason for the focus.
        row(4).letter->setFocus(Qt::MouseFocusReason);
        QCOMPARE(row(4).letter->text(), QString());
        row(6).letter->setText(QStringLiteral("K"));
        f->controls().end->setFocus(Qt::TabFocusReason);
        row(6).letter->setFocus(Qt::TabFocusReason);
        QCOMPARE(row(6).letter->text(), QString());
    }

    // --- flags --------------------------------------------------------------

    void flagsExcludeOneAnother_data() {
        QTest::addColumn<QString>("before");  // flags set first: n(ot) p(osition) r(elative)
        QTest::addColumn<char>("ticked");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("lockToEndEnabled");
        // Lock to end was enabled when the position lock was ticked, and it stays so although the
        // relative lock then clears that flag.
        QTest::newRow("relative clears NOT and position") << "np" << 'r' << "r" << true;
        // No position lock takes part in this row, so lock to end must stay disabled.
        QTest::newRow("NOT clears relative") << "r" << 'n' << "n" << false;
        QTest::newRow("position clears relative") << "r" << 'p' << "p" << true;
        QTest::newRow("position keeps NOT") << "n" << 'p' << "np" << true;
        QTest::newRow("NOT keeps position") << "p" << 'n' << "np" << true;
    }
    void flagsExcludeOneAnother() {
        QFETCH(QString, before);
        QFETCH(char, ticked);
        QFETCH(QString, after);
        QFETCH(bool, lockToEndEnabled);
        const SlotRow& r = row(7);
        const auto box = [&](QChar flag) {
            // Any letter other than n or p means the relative lock, so the tables may use only n,
            // p and r.
            return flag == 'n' ? r.notFlag : flag == 'p' ? r.positionLock : r.relativeLock;
        };
        for (QChar flag : before)
            box(flag)->setChecked(true);
        // Makes sure that, where no position lock was set first, lock to end starts disabled. If
        // it is enabled afterwards, the click below did it.
        if (!before.contains('p')) f->controls().check5->setEnabled(false);
        QTest::mouseClick(box(QChar(ticked)), Qt::LeftButton);
        QString flags;
        // The flags are collected in the fixed order n, p, r, so the expected strings must be
        // spelled in that order too: "np", not "pn".
        for (QChar flag : QStringLiteral("npr"))
            if (box(flag)->isChecked()) flags += flag;
        QCOMPARE(flags, after);
        QCOMPARE(f->controls().check5->isEnabled(), lockToEndEnabled);
    }

    void clearingTheLastPositionLockKeepsLockToEnd() {
        const auto& c = f->controls();
        row(2).positionLock->setChecked(true);
        c.check5->setChecked(true);
        // Unticking the only position lock neither disables nor unticks lock to end. Clearing the
        // criteria does both, as the next test shows.
        row(2).positionLock->setChecked(false);
        QVERIFY(c.check5->isEnabled());
        QVERIFY(c.check5->isChecked());
    }

    void clearCriteriaResetsTheGridButNotTheSetOption() {
        const auto& c = f->controls();
        row(0).letter->setText(QStringLiteral("A"));
        row(0).positionLock->setChecked(true);
        row(5).notFlag->setChecked(true);
        row(9).relativeLock->setChecked(true);
        c.text2->setText(QStringLiteral("1"));
        c.check2->setChecked(true);
        c.check7->setChecked(true);
        c.check5->setChecked(true);
        c.findword->click();  // the run writes "2" back into the length box
        QCOMPARE(c.text2->text(), QStringLiteral("2"));
        // The option is enabled and ticked by hand, so the check does not depend on what the run
        // found.
        c.check6->setEnabled(true);
        c.check6->setChecked(true);
        // The focus is moved out of the grid first, because click() does not move it. Finding it
        // in the first slot at the end is then the work of the clearing.
        c.end->setFocus(Qt::TabFocusReason);
        c.clearall->click();
        for (const SlotRow& r : c.rows) {
            QVERIFY(r.letter->text().isEmpty());
            QVERIFY(!r.notFlag->isChecked() && !r.positionLock->isChecked() &&
                    !r.relativeLock->isChecked());
        }
        QVERIFY(c.text2->text().isEmpty());
        QVERIFY(!c.check2->isChecked() && !c.check7->isChecked() && !c.check5->isChecked());
        QVERIFY(!c.check5->isEnabled());
        // The option to search within the set belongs to the results and not to the criteria, so
        // it keeps both its state and its tick.
        QVERIFY(c.check6->isEnabled() && c.check6->isChecked());
        QCOMPARE(focusName(), QStringLiteral("Text1_0"));
    }

    // --- the buttons from the keyboard, and how they look -------------------

    void returnAndEnterPressTheFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::newRow("GO, Return") << "findword" << int(Qt::Key_Return);
        QTest::newRow("GO, Enter") << "findword" << int(Qt::Key_Enter);
        QTest::newRow("Help, Return") << "helpbutton" << int(Qt::Key_Return);
        QTest::newRow("clear criteria, Enter") << "clearall" << int(Qt::Key_Enter);
        QTest::newRow("Exit, Return") << "end" << int(Qt::Key_Return);
    }
    void returnAndEnterPressTheFocusedButton() {
        QFETCH(QString, button);
        QFETCH(int, key);
        const auto& c = f->controls();
        // An unlocked letter matches anywhere in the word, whichever slot holds it. E in the sixth
        // slot therefore finds apple and bee, which are both shorter than six letters, and not
        // cat.
        row(5).letter->setText(QStringLiteral("E"));
        f->window().findChild<QPushButton*>(button)->setFocus(Qt::TabFocusReason);
        QCOMPARE(focusName(), button);
        // A real Enter on the keypad carries this modifier, and a handler that compares modifiers
        // exactly would refuse it.
        const auto modifier = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifier);
        // From here each button's own effect is checked along with the absence of the others', so
        // a key that pressed the wrong button, or two of them, would show.
        if (button == "findword") {
            QCOMPARE(c.richTextBox1->lines(), (std::vector<std::string>{"apple", "bee"}));
            QVERIFY(c.richTextBox1->isVisible());
        } else {
            QVERIFY(c.richTextBox1->lines().empty());
        }
        QCOMPARE(f->program->help().isVisible(), button == "helpbutton");
        QCOMPARE(row(5).letter->text(), button == "clearall" ? QString() : QStringLiteral("E"));
        // Exit does not end the test process: the fixture records the status in this list, and any
        // other button must leave it empty.
        QCOMPARE(f->exits, button == "end" ? QList<int>{0} : QList<int>{});
    }

    // The whole path from the keyboard: the last slot's letter moves the
    // focus to GO, and Return there runs the search.
    void returnAfterTheLastSlotRunsTheSearch() {
        focusSlot(11);
        type(row(11).letter, QStringLiteral("e"));
        // If the focus had not reached GO, the Return below would go to another widget and prove
        // nothing about this path.
        QCOMPARE(focusName(), QStringLiteral("findword"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f->controls().richTextBox1->lines(), (std::vector<std::string>{"apple", "bee"}));
        QCOMPARE(f->controls().findword->text(), QStringLiteral("GO"));
    }

    // Held down, the key repeats its press; GO must not take the repeats
    // for further clicks (the second would stop the run it started).
    void aHeldReturnPressesGoOnce() {
        const auto& c = f->controls();
        row(5).letter->setText(QStringLiteral("E"));
        c.findword->setFocus(Qt::TabFocusReason);
        // A press without a release, so the key counts as held down from here on.
        QTest::keyPress(c.findword, Qt::Key_Return);
        QCOMPARE(c.richTextBox1->lines(), (std::vector<std::string>{"apple", "bee"}));
        // The letter is changed so that an extra click would show. P is in apple but not in bee,
        // so a second run would list apple alone.
        row(5).letter->setText(QStringLiteral("P"));
        c.findword->setFocus(Qt::TabFocusReason);
        for (int repeat = 0; repeat < 3; ++repeat) {
            // The last argument marks the press as an automatic repeat, which is what tells it
            // from a fresh one.
            QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                           true);
            QApplication::sendEvent(c.findword, &held);
        }
        QTest::keyRelease(c.findword, Qt::Key_Return);
        QCOMPARE(c.richTextBox1->lines(), (std::vector<std::string>{"apple", "bee"}));
        // Two words are still counted, from the first run, so none of the three repeats started a
        // search or disturbed its result.
        QCOMPARE(f->program->state().previousCount, 2);
    }

    void theFocusedButtonShowsAFocusFrame_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("GO, after the last slot") << "findword";
        QTest::newRow("Help") << "helpbutton";
        QTest::newRow("clear criteria") << "clearall";
        QTest::newRow("Exit") << "end";
    }
    void theFocusedButtonShowsAFocusFrame() {
        QFETCH(QString, button);
        auto* control = f->window().findChild<QPushButton*>(button);
        // The picture before the focus arrives must hold no such pixel, so that every one counted
        // later belongs to the frame.
        QCOMPARE(focusFramePixels(pictureOf(control)), 0);
        if (button == "findword") {
            // GO gets its focus the way a user brings it there, by a letter typed in the last
            // slot.
            focusSlot(11);
            type(row(11).letter, QStringLiteral("z"));
        } else {
            // Focus given by the program, not by the Tab key.
            control->setFocus(Qt::OtherFocusReason);
        }
        QCOMPARE(focusName(), button);
        const QImage focused = pictureOf(control);
        // At least a frame of one pixel all round.
        const int frame = 2 * (control->width() + control->height()) - 4;
        // The four corners lie on two sides each, so 4 is taken off. For GO, 105 by 25 pixels,
        // that gives 2 * 130 - 4 = 256.
        QVERIFY2(focusFramePixels(focused) >= frame,
                 qPrintable(QStringLiteral("%1 of %2").arg(focusFramePixels(focused)).arg(frame)));
        // The frame must not be drawn over the caption.
        QVERIFY(captionPixels(focused) > 0);
    }

    // GO is filled flat in its light green and Stop in its light red, with
    // the caption, and during the run the focus, still to be seen.
    void goIsFlatGreenAndStopFlatRed() {
        // The three words of init would be searched too quickly. The run has to last until it
        // processes events, because only then can the picture of the Stop button be taken.
        delete f;
        f = new ProgramFixture;
        QVERIFY(f->start(ProgramFixture::numberedWords(3000)));
        QVERIFY(QTest::qWaitForWindowActive(&f->window()));
        const auto& c = f->controls();
        const QColor green(192, 255, 192), red(255, 192, 192);
        const QImage idle = pictureOf(c.findword);
        // The bound of 0.6 leaves room for the caption and the button's edge, which are not in the
        // fill colour.
        QVERIFY2(shareIn(idle, green) > 0.6, qPrintable(QString::number(shareIn(idle, green))));
        QVERIFY(captionPixels(idle) > 0);

        QImage running;
        QString caption;
        // The call is queued before the click and carried out by the run's own event processing,
        // inside click(). The locals it captures by reference are still alive then, since click()
        // returns only when the run is over.
        QMetaObject::invokeMethod(
            c.findword,
            [&] {
                caption = c.findword->text();
                running = pictureOf(c.findword);
            },
            Qt::QueuedConnection);
        row(0).letter->setText(QStringLiteral("B"));
        c.findword->click();
        QCOMPARE(caption, QStringLiteral("Stop"));
        // The bound is lower than for the idle button because the focus frame takes pixels too, at
        // least 256 of the 2625 if it goes all round.
        QVERIFY2(shareIn(running, red) > 0.5, qPrintable(QString::number(shareIn(running, red))));
        // Not one pixel of the green may be left, so the whole fill has to change and not just
        // most of it.
        QCOMPARE(shareIn(running, green), 0.0);
        QVERIFY(captionPixels(running) > 0);
        QVERIFY(focusFramePixels(running) > 0);  // the run puts the focus on Stop

        // click() has returned, so the run is over and the button must have its caption and its
        // green back.
        QCOMPARE(c.findword->text(), QStringLiteral("GO"));
        QVERIFY(shareIn(pictureOf(c.findword), green) > 0.5);
    }

    // --- ending the program -------------------------------------------------

    void exitHidesTheWindowAndEndsWithStatusZero() {
        f->controls().end->click();
        // Exactly one exit with status 0. A second request to end would add another entry and fail
        // here.
        QCOMPARE(f->exits, QList<int>{0});
        QVERIFY(!f->window().isVisible());
    }

    void closingTheWindowEndsTheProgram() {
        // Closing the window has to report the same single status as the Exit button, though no
        // button is pressed.
        f->window().close();
        QCOMPARE(f->exits, QList<int>{0});
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
