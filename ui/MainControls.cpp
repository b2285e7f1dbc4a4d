/*
 * Builds the main window's controls as children of the window, at positions given in twips, and
 * hands back a struct of pointers to them. Creation order and tab order are separate: the builders
 * file every control but the canvas under its tab index in one shared multimap, and a last pass
 * links them into the Tab chain once all are in. The window owns the controls through Qt's parent
 * link, so the returned pointers hold only while those widgets live. No signals are connected
 * here.
 */
#include "ui/MainControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <type_traits>

#include "ui/AppLook.h"
#include "ui/CanvasWidget.h"
#include "ui/ResultListView.h"
#include "ui/Twips.h"
#include "ui/WindowFont.h"

namespace lettrix::ui {
namespace {

constexpr double kWindowFont = 13.5;

// Tab indices as the window is designed; the Tab key visits them in order.
using TabOrder = std::multimap<int, QWidget*>;

// Does the steps all the plain controls share. The QRect is only a carrier for left, top, width
// and height in twips; it is not a pixel rectangle until placeInTwips has used it.
template <typename Control>
Control* make(QWidget& window, const char* name, const QString& caption, QRect twips, double points,
              TabOrder& order, int tabIndex, bool bold = false) {
    auto* control = new Control(&window);
    control->setObjectName(QString::fromLatin1(name));
    // The text of a line edit is the user's input, so a caption must not be put there; it serves
    // only as the accessible name.
    if constexpr (!std::is_same_v<Control, QLineEdit>) control->setText(caption);
    control->setAccessibleName(caption);
    control->setFont(designFont(points, bold));
    placeInTwips(*control, twips.x(), twips.y(), twips.width(), twips.height());
    order.emplace(tabIndex, control);
    return control;
}

QString indexed(const char* name, int k) {
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(k);
}

// The two blocks of tab indices of one grid column: rows 0..7, then 8..11.
int gridTab(int firstBlock, int secondBlock, int k) {
    // For the letter slots, with blocks 4 and 46, row 7 gets 11, row 8 jumps to 46 and row 11 ends
    // at 49. A block must leave room for its eight or four indices before the next one in use.
    return k < 8 ? firstBlock + k : secondBlock + (k - 8);
}

SlotRow buildRow(QWidget& window, int k, TabOrder& order) {
    // Rows are 480 twips apart: row 0 starts at 840 and row 11 at 6120, so its slot ends at 6510,
    // just above the "Lock positions to end of word" box at 6600.
    const int top = 840 + 480 * k;
    SlotRow row;
    // The NOT box is too narrow for its caption: only its tick box shows.
    // The "(NOT)" header drawn above the column names it instead.
    row.notFlag = make<QCheckBox>(window, "Check4", QString(), {5880, top, 255, 360}, kWindowFont,
                                  order, gridTab(32, 42, k));
    // The caption is empty, so make() left the accessible name empty too; a screen reader would
    // have nothing to say without this.
    row.notFlag->setAccessibleName(QStringLiteral("NOT"));
    row.letter = make<QLineEdit>(window, "Text1", QString(), {6360, top, 375, 390}, 12, order,
                                 gridTab(4, 46, k), true);
    row.letter->setAccessibleName(QStringLiteral("letter %1").arg(k + 1));
    row.letter->setAlignment(Qt::AlignCenter);
    row.positionLock = make<QCheckBox>(window, "Check1", QStringLiteral("position lock"),
                                       {6960, top, 1695, 300}, 12, order, gridTab(12, 50, k));
    row.relativeLock = make<QCheckBox>(window, "Check3", QStringLiteral("relative lock"),
                                       {8880, top, 1695, 345}, 12, order, gridTab(24, 54, k));
    // These replace the bare names given to make(), which all twelve rows would otherwise share;
    // row 0 has Check4_0 and row 11 has Check4_11.
    row.notFlag->setObjectName(indexed("Check4", k));
    row.letter->setObjectName(indexed("Text1", k));
    row.positionLock->setObjectName(indexed("Check1", k));
    row.relativeLock->setObjectName(indexed("Check3", k));
    return row;
}

void buildOptions(QWidget& window, MainControls& c, TabOrder& order) {
    c.label1 = make<QLabel>(window, "Label1", QStringLiteral("Specified length (if any)"),
                            {960, 120, 2655, 375}, 12, order, 21);
    c.text2 =
        make<QLineEdit>(window, "Text2", QString(), {3840, 120, 615, 480}, 12, order, 20, true);
    c.text2->setAccessibleName(QStringLiteral("Specified length"));
    c.label2 = make<QLabel>(window, "Label2", QStringLiteral("Find words containing..."),
                            {5640, 120, 4455, 375}, kWindowFont, order, 60);
    c.helpbutton = make<QPushButton>(window, "helpbutton", QStringLiteral("Help"),
                                     {10080, 120, 855, 420}, 12, order, 61);
    c.check2 = make<QCheckBox>(window, "Check2",
                               QStringLiteral("include words shorter than specified length"),
                               {960, 600, 4215, 375}, 9.75, order, 22);
    c.check7 = make<QCheckBox>(window, "Check7",
                               QStringLiteral("include words longer than specified length"),
                               {960, 960, 4215, 375}, 9.75, order, 58);
    c.check5 = make<QCheckBox>(window, "Check5", QStringLiteral("Lock positions to end of word"),
                               {6960, 6600, 3615, 375}, 12, order, 40);
    c.check5->setEnabled(false);
    c.check6 = make<QCheckBox>(window, "Check6", QStringLiteral("Search within this set."),
                               {360, 7080, 4575, 375}, kWindowFont, order, 41);
    // At start-up there is no set of results to search within; forgetResults() in the program goes
    // back to this same state.
    c.check6->setEnabled(false);
}

void buildButtons(QWidget& window, MainControls& c, TabOrder& order) {
    c.count = make<QPushButton>(window, "count", QStringLiteral("Count"), {120, 1080, 495, 255},
                                8.25, order, 0);
    // An explicit hide keeps a child hidden when its window is shown later. The button still
    // exists, so its click handler can be bound like the others.
    c.count->hide();
    c.findword = make<QPushButton>(window, "findword", QStringLiteral("GO"),
                                   {5760, 7080, 1575, 375}, kWindowFont, order, 2);
    // This is a copy, so the new colour has no effect until the palette is set back on the button.
    QPalette palette = c.findword->palette();
    palette.setColor(QPalette::Button, QColor(kGoRed, kGoGreen, kGoBlue));
    c.findword->setPalette(palette);
    paintFlatInButtonColour(*c.findword);
    c.clearall = make<QPushButton>(window, "clearall", QStringLiteral("clear criteria"),
                                   {7680, 7080, 1815, 375}, kWindowFont, order, 23);
    c.end = make<QPushButton>(window, "end", QStringLiteral("Exit"), {9720, 7080, 1095, 375}, 8.25,
                              order, 1);
    c.backward = make<QPushButton>(window, "backward", QString(), {5400, 8760, 135, 330},
                                   kWindowFont, order, 59);
    c.backward->hide();
    // Return and Enter press the focused button, as Space does: the focus
    // lands on GO after the last slot, and the search starts from there.
    for (QPushButton* button : {c.count, c.findword, c.clearall, c.end, c.backward, c.helpbutton})
        button->setAutoDefault(true);
}

void buildResultView(QWidget& window, MainControls& c, TabOrder& order) {
    c.richTextBox1 = new ResultListView(&window);
    c.richTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    c.richTextBox1->setAccessibleName(QStringLiteral("Words found"));
    c.richTextBox1->setFont(designFont(kWindowFont));
    placeInTwips(*c.richTextBox1, 360, 1440, 4575, 5415);
    // The qualified name picks the hide() that QListView has, bypassing one that ResultListView
    // may declare itself.
    c.richTextBox1->QListView::hide();
    order.emplace(3, c.richTextBox1);
}

void applyTabOrder(const TabOrder& order) {
    QWidget* previous = nullptr;
    for (const auto& [index, widget] : order) {
        // Labels never take the focus; the Tab key passes over them anyway.
        if (widget->focusPolicy() == Qt::NoFocus) continue;
        // Each call places one widget directly after another, so the pairs must be linked in
        // ascending order. Since a skipped label leaves the previous widget unchanged, the length
        // box at 20 is followed by the check box at 22, past the label at 21. Hidden and disabled
        // controls are linked as well, and Tab passes over them while they stay so.
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

}  // namespace

MainControls buildMainControls(QWidget& window) {
    MainControls c;
    // Created first, so that it lies under every control.
    c.canvas = new CanvasWidget(&window);
    c.canvas->setGeometry(0, 0, twipsToPixels(11055), twipsToPixels(8115));
    TabOrder order;
    for (int k = 0; k < 12; ++k)
        c.rows[static_cast<std::size_t>(k)] = buildRow(window, k, order);
    buildOptions(window, c, order);
    buildButtons(window, c, order);
    buildResultView(window, c, order);
    // Must come after all the builders: a control filed later would be left out of the designed
    // order.
    applyTabOrder(order);
    return c;
}

}  // namespace lettrix::ui
