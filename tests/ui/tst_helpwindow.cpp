/*
 * Checks the help window: its controls and layout, the keys and clicks that hide it, and which
 * text it shows when its file is missing, unreadable, empty or changed. Before each test a fresh
 * copy of the shipped document is put into a shared temporary directory, and most tests build a
 * HelpWindow directly on that copy. Two tests start the whole program instead and open help by its
 * button or by F1. The rule behind many of the checks is that the file is read once, when the
 * window is built, and that closing only hides the window, so its document outlives each close.
 */
#include "tests/ui/ProgramFixture.h"
#include "ui/HelpWindow.h"
#include "ui/Twips.h"
#include "ui/WindowFont.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>
#include <functional>

using lettrix::ui::HelpWindow;

namespace {

const QString kDocumentName = QStringLiteral("How to use.rtf");

// LETTRIX_BIN_DIR has to be defined by the build as a string literal, since QStringLiteral accepts
// nothing else.
QString shippedDocument() {
    return QDir(QStringLiteral(LETTRIX_BIN_DIR)).filePath(kDocumentName);
}

// Counts by object name over all top-level widgets, so a second help window is noticed even if the
// program itself keeps no pointer to it. Hidden ones do not count.
int visibleHelpWindows() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "Help" && widget->isVisible()) ++count;
    }
    return count;
}

// Finds the button by its object name and gives null if there is none, which
// isAHiddenTopLevelWindowWithItsControls checks for.
QPushButton* closeButton(HelpWindow& window) {
    return window.findChild<QPushButton*>("Command1");
}

// Goes through the runs of equal formatting in each block and stops at the first one that passes
// the test. A block without text has no fragments, so the test is never called for it.
bool anyFragment(const QTextDocument& document,
                 const std::function<bool(const QTextBlock&, const QTextCharFormat&)>& test) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (test(block, it.fragment().charFormat())) return true;
        }
    }
    return false;
}

}  // namespace

// Qt Test finds the tests as private slots. It calls a slot ending in _data first and then runs
// the slot of the same name once per row, so the two names must stay in step. initTestCase() runs
// once, init() before every row.
class TestHelpWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void init();
    void isAHiddenTopLevelWindowWithItsControls();
    void layoutInPixelsAt96Dpi();
    void helpTwiceShowsOneWindow();
    void firstShowStartsAtTheTop_data();
    void firstShowStartsAtTheTop();
    void returnAndEnterOnCloseHideTheWindow_data();
    void returnAndEnterOnCloseHideTheWindow();
    void escapeHidesTheWindow_data();
    void escapeHidesTheWindow();
    void closeHidesAndKeepsTheDocumentWithoutRereading();
    void titleBarCloseBehavesAsClose();
    void reportsADocumentItCannotShow_data();
    void reportsADocumentItCannotShow();
    void shippedDocumentIsRichText();
    void showsTheFileAsItWasWhenTheWindowWasBuilt_data();
    void showsTheFileAsItWasWhenTheWindowWasBuilt();

  private:
    // Shared by all tests and removed with the test object. init() renews only the document copy;
    // other files made here stay, so no test may create "absent.rtf", which has to be missing.
    QTemporaryDir dir_;
    QString copyPath_;
};

void TestHelpWindow::initTestCase() {
    lettrix::ui::installFontSubstitution();
    // A failure here makes Qt Test skip all the tests, and the message gives the path that was
    // looked for.
    QVERIFY2(QFile::exists(shippedDocument()), qPrintable(shippedDocument()));
}

// Every test gets its own copy of the shipped document, which it may delete.
void TestHelpWindow::init() {
    QVERIFY(dir_.isValid());
    copyPath_ = dir_.filePath(kDocumentName);
    // QFile::copy does not overwrite, so the copy of the test before has to go first. The result
    // is ignored because there may be no such file.
    QFile::remove(copyPath_);
    QVERIFY(QFile::copy(shippedDocument(), copyPath_));
}

void TestHelpWindow::isAHiddenTopLevelWindowWithItsControls() {
    HelpWindow window(copyPath_);
    QCOMPARE(window.objectName(), "Help");
    QCOMPARE(window.windowTitle(), "Lettrix   Help");
    QVERIFY(window.isWindow());
    QVERIFY(!window.parentWidget());
    QCOMPARE(window.windowModality(), Qt::NonModal);
    QVERIFY(!window.isVisible());
    // Closing help must never end the program; only the main window does.
    QVERIFY(!window.testAttribute(Qt::WA_QuitOnClose));

    auto* text = window.findChild<QTextEdit*>("RichTextBox1");
    QVERIFY(text);
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Compares pointers: the editor must show the very document that document() hands out, not a
    // copy of it.
    QCOMPARE(text->document(), window.document());

    QPushButton* button = closeButton(window);
    QVERIFY(button);
    QCOMPARE(button->text(), "Close");
    QVERIFY(button->isEnabled());
    QCOMPARE(button->font().pointSizeF(), 13.5);
    // family() gives the family that was asked for, not the one substituted for it, so this holds
    // on machines without the font.
    QCOMPARE(button->font().family(), QString::fromLatin1(lettrix::ui::kDesignFamily));
}

void TestHelpWindow::layoutInPixelsAt96Dpi() {
    // The expected numbers hold at 96 dpi only, where a pixel is 1440 / 96 = 15 twips: 9195 / 15 =
    // 613 and 7260 / 15 = 484.
    if (lettrix::ui::logicalDpi() != 96.0) QSKIP("the screen is not at 96 dpi");
    HelpWindow window(copyPath_);
    window.showHelp();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(613, 484));  // 9195 x 7260 twips
    QCOMPARE(window.findChild<QTextEdit*>("RichTextBox1")->geometry(), QRect(16, 16, 577, 417));
    QCOMPARE(closeButton(window)->geometry(), QRect(232, 440, 153, 33));
}

// What the user sees after two clicks on the real Help button of a running
// program: one help window, the program's own.
void TestHelpWindow::helpTwiceShowsOneWindow() {
    ProgramFixture program;
    QVERIFY(program.start("apple\r\nbee\r\n"));
    QCOMPARE(visibleHelpWindows(), 0);
    QPushButton* help = program.controls().helpbutton;
    QTest::mouseClick(help, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&program.program->help()));
    QTest::mouseClick(help, Qt::LeftButton);
    // Gives a second window the chance to appear before the count is taken.
    QCoreApplication::processEvents();
    QCOMPARE(visibleHelpWindows(), 1);
    // Together with the count of 1 this shows that the one visible window is the program's own.
    QVERIFY(program.program->help().isVisible());
}

void TestHelpWindow::firstShowStartsAtTheTop_data() {
    QTest::addColumn<bool>("askedBeforeShown");
    QTest::newRow("shown first") << false;
    // The tests and the tooltip ask for the document before any show.
    QTest::newRow("document asked for first") << true;
}

// The help runs over many screens: its first show must open on the title,
// not where reading the document left the cursor.
void TestHelpWindow::firstShowStartsAtTheTop() {
    QFETCH(bool, askedBeforeShown);
    ProgramFixture program;
    // The copy must be in place before the program starts, because the help window takes in its
    // file when it is built and does not see one that arrives later.
    QVERIFY(QFile::copy(shippedDocument(), program.dir.filePath(kDocumentName)));
    QVERIFY(program.start("apple\r\nbee\r\n"));
    HelpWindow& help = program.program->help();
    // Asking for the document has it laid out before the first show, which is the case where the
    // cursor could be left away from the top.
    if (askedBeforeShown) QVERIFY(!help.document()->isEmpty());
    // F1 reaches the program as a key press on its main window, which has to be active for a
    // shortcut to work.
    QVERIFY(QTest::qWaitForWindowActive(&program.window()));
    QTest::keyClick(&program.window(), Qt::Key_F1);
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    auto* text = help.findChild<QTextEdit*>("RichTextBox1");
    // Without a range to scroll, the value 0 checked next would prove nothing.
    QVERIFY(text->verticalScrollBar()->maximum() > 0);  // more than one screen
    QCOMPARE(text->verticalScrollBar()->value(), 0);
    // The point is in the coordinates of the visible area, just inside its top left corner, so
    // this is the block the user sees first.
    const QTextBlock firstShown = text->cursorForPosition(QPoint(4, 4)).block();
    QCOMPARE(firstShown.text(), QStringLiteral("How to use Lettrix"));
    QCOMPARE(text->textCursor().position(), 0);
}

void TestHelpWindow::returnAndEnterOnCloseHideTheWindow_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestHelpWindow::returnAndEnterOnCloseHideTheWindow() {
    QFETCH(int, key);
    HelpWindow window(copyPath_);
    window.showHelp();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus can only be checked in an active window, hence the wait above. The key then goes to
    // whichever widget really has the focus.
    closeButton(window)->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), closeButton(window));
    // The Enter key belongs to the number pad, and a real press of it carries this modifier;
    // Return does not.
    const auto modifier = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifier);
    QVERIFY(!window.isVisible());
}

void TestHelpWindow::escapeHidesTheWindow_data() {
    QTest::addColumn<bool>("onText");
    QTest::newRow("on the document") << true;
    QTest::newRow("on Close") << false;
}

// Escape hides the window wherever its focus is, and it keeps its document.
void TestHelpWindow::escapeHidesTheWindow() {
    QFETCH(bool, onText);
    HelpWindow window(copyPath_);
    const QString text = window.document()->toPlainText();
    window.showHelp();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The two branches have different pointer types, so one is cast to QWidget* to give the
    // expression a common type.
    QWidget* target = onText ? static_cast<QWidget*>(window.findChild<QTextEdit*>("RichTextBox1"))
                             : closeButton(window);
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    window.showHelp();
    QCOMPARE(window.document()->toPlainText(), text);
}

void TestHelpWindow::closeHidesAndKeepsTheDocumentWithoutRereading() {
    HelpWindow window(copyPath_);
    QTextDocument* document = window.document();
    const QString text = document->toPlainText();
    // Makes sure there is real help text to compare with; two empty texts would be equal as well.
    QVERIFY(text.contains("Lettrix"));

    window.showHelp();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(closeButton(window), Qt::LeftButton);
    QVERIFY(!window.isVisible());

    // Neither a deleted nor a replaced file is seen again.
    QVERIFY(QFile::remove(copyPath_));
    window.showHelp();
    QVERIFY(window.isVisible());
    QCOMPARE(window.document(), document);
    QCOMPARE(window.document()->toPlainText(), text);

    QFile replacement(copyPath_);
    QVERIFY(replacement.open(QIODevice::WriteOnly));
    // This is valid rich text on purpose: a window that read the file again would show these
    // words, and the comparison below would fail.
    replacement.write(R"({\rtf1 Something else})");
    replacement.close();
    QTest::mouseClick(closeButton(window), Qt::LeftButton);
    window.showHelp();
    QCOMPARE(window.document()->toPlainText(), text);
}

void TestHelpWindow::titleBarCloseBehavesAsClose() {
    // Created with new and watched by a QPointer, which turns null if closing deletes the window.
    QPointer<HelpWindow> window = new HelpWindow(copyPath_);
    const QString text = window->document()->toPlainText();
    window->showHelp();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // close() delivers the same close event as the title-bar control.
    QVERIFY(window->close());
    // A deletion asked for during close() would only be waiting in the event queue. Delivering it
    // now lets the next check see it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window);
    QVERIFY(!window->isVisible());

    window->showHelp();
    QVERIFY(window->isVisible());
    QCOMPARE(window->document()->toPlainText(), text);
    delete window;
}

void TestHelpWindow::reportsADocumentItCannotShow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expectedStart");

    QTest::newRow("missing") << "absent.rtf" << QByteArray()
                             << "The help document could not be found: ";
    QTest::newRow("a folder") << "folder" << QByteArray()
                              << "The help document could not be read: ";
    // The length is given because the content begins with a zero byte. Without it the array would
    // be empty, no file would be written, and the row would test a missing file instead.
    QTest::newRow("binary") << "binary.rtf" << QByteArray("\x00\x01\x02\x03", 4)
                            << "The help document could not be read: ";
}

// One short line naming the file, and the window still works.
void TestHelpWindow::reportsADocumentItCannotShow() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, expectedStart);
    const QString path = dir_.filePath(name);
    // The row "missing" has neither this name nor any content, so it passes both branches and
    // nothing is created for it.
    if (name == "folder") {
        QVERIFY(QDir(dir_.path()).mkpath(name));
    } else if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    HelpWindow window(path);
    const QString shown = window.document()->toPlainText();
    // The message shows the path with the separators of the platform, so the expected path is
    // converted too.
    QVERIFY2(shown.startsWith(expectedStart + QDir::toNativeSeparators(path)), qPrintable(shown));
    QVERIFY(!shown.contains('\n'));
    window.showHelp();
    QVERIFY(window.isVisible());
    QTest::mouseClick(closeButton(window), Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

// The document that comes with the program is read as rich text: bold,
// larger headings, the table of the three flags and hanging list items.
void TestHelpWindow::shippedDocumentIsRichText() {
    HelpWindow window(shippedDocument());
    const QTextDocument& document = *window.document();
    const QString text = document.toPlainText();
    for (const char* phrase :
         {"How to use Lettrix", "position lock", "relative lock", "(NOT)",
          "Lock positions to end of word", "include words shorter than specified length",
          "include words longer than specified length", "Search within this set.", "clear criteria",
          "wordm.txt", "174,000", "lettrix-find --slot 1=s:pos --slot 3=e --length 5",
          "--reversals", "--histogram", "space bar", "Beyond the grid", "Save As\u2026",
          "lettrix FILE"}) {
        // The ellipsis in "Save As" is not ASCII, so the phrases are decoded as UTF-8. A failure
        // prints the phrase that was not found.
        QVERIFY2(text.contains(QString::fromUtf8(phrase)), phrase);
    }
    // Commands in an RTF file start with a backslash, and fonttbl is one from its header. Seeing
    // either would mean the source was shown as plain text. It follows that the help text itself
    // cannot contain a backslash.
    QVERIFY(!text.contains('\\'));
    QVERIFY(!text.contains("fonttbl"));

    QVERIFY(anyFragment(document, [](const QTextBlock& block, const QTextCharFormat& format) {
        return block.text() == "The slot grid" && format.fontWeight() >= QFont::Bold &&
               format.fontPointSize() > 12;
    }));
    QVERIFY(anyFragment(document, [](const QTextBlock& block, const QTextCharFormat&) {
        // A negative indent pulls the first line out to the left of the rest, which makes the item
        // hang. The bullet is an ordinary character at the start of the text.
        return block.blockFormat().textIndent() < 0 && block.text().startsWith(u'\u2022');
    }));

    QTextTable* table = nullptr;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        // Takes the first table among the direct children of the root frame; the cast gives null
        // for other frames.
        if (!table) table = qobject_cast<QTextTable*>(frame);
    }
    QVERIFY(table);
    QCOMPARE(table->rows(), 4);
    QCOMPARE(table->columns(), 2);
}

void TestHelpWindow::showsTheFileAsItWasWhenTheWindowWasBuilt_data() {
    QTest::addColumn<QByteArray>("replacement");  // null: the file is deleted
    QTest::addColumn<bool>("empty");
    // QByteArray() is null and means that the file stays deleted, while QByteArray("") in the row
    // "emptied" is empty but not null, so an empty file is put in its place.
    QTest::newRow("deleted") << QByteArray() << false;
    QTest::newRow("replaced") << QByteArray(R"({\rtf1 Something else})") << false;
    QTest::newRow("emptied") << QByteArray("") << false;
    QTest::newRow("was empty, then filled") << QByteArray(R"({\rtf1 Something else})") << true;
}

// The file is read when the window is built, though its text is only laid
// out when it is first shown or asked for: what changes in between is never
// seen, and an empty file is reported as empty.
void TestHelpWindow::showsTheFileAsItWasWhenTheWindowWasBuilt() {
    QFETCH(QByteArray, replacement);
    QFETCH(bool, empty);
    const QString expected =
        empty ? "The help document is empty: " + QDir::toNativeSeparators(copyPath_)
              : HelpWindow(shippedDocument()).document()->toPlainText();
    if (empty) {
        QFile file(copyPath_);
        // Opening with Truncate is enough to empty the file, and it is closed at the end of the
        // block, before the window reads it.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    HelpWindow window(copyPath_);
    // From here on the file differs from what the window was built on, and the window has not been
    // shown yet. For the row "was empty, then filled" the message about an empty document must
    // still appear, although the file then has text.
    QVERIFY(QFile::remove(copyPath_));
    if (!replacement.isNull()) {
        QFile file(copyPath_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(replacement);
    }
    window.showHelp();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.document()->toPlainText(), expected);
    QCOMPARE(window.findChild<QTextEdit*>("RichTextBox1")->document(), window.document());
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
