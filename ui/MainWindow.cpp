/*
 * Builds the main window and gives a run its view of the controls: criteria are read from the
 * widgets, while corrections, captions, colours and messages are written back to them. The
 * constructor fills c_ first, because the slot grid, the key bindings and the methods below work
 * on those controls. Closing the window and clicking the end button both lead to exitProgram,
 * which calls the exit function chosen at construction.
 */
#include "ui/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

#include "text/Fold.h"
#include "ui/ResultListModel.h"
#include "ui/SlotGrid.h"
#include "ui/SlotKeys.h"
#include "ui/Twips.h"
#include "ui/WindowFont.h"

namespace lettrix::ui {
namespace {

constexpr int kClientWidth = 11055;
constexpr int kClientHeight = 8115;

void showMessageBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Lettrix"), text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

void endProcess(int status) {
    // A null argument flushes all open C output streams. _Exit need not do so, and buffered output
    // could be lost.
    std::fflush(nullptr);
    std::_Exit(status);
}

// An empty exitProgram is replaced by endProcess, so exit_ can be called without a check. An empty
// showMessage stays empty, and showMessageText tests for it.
MainWindow::MainWindow(ExitProgram exitProgram, ShowMessage showMessage)
    : QWidget(nullptr),
      exit_(exitProgram ? std::move(exitProgram) : ExitProgram(endProcess)),
      message_(std::move(showMessage)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Lettrix"));
    setFont(designFont(13.5));
    // The window opens at its designed place, its client area 105 twips from
    // the left and 390 from the top of the screen.
    setGeometry(twipsRect(105, 390, kClientWidth, kClientHeight));
    c_ = buildMainControls(*this);
    grid_ = new SlotGrid(c_, this);
    bindSlotKeys(c_, this);
    connect(c_.end, &QPushButton::clicked, this, &MainWindow::exitProgram);
}

void MainWindow::exitProgram() {
    hide();
    exit_(0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Accepted first, because the default exit function does not return. One that does return
    // leaves the event accepted, and the close goes on.
    event->accept();
    exitProgram();
}

void MainWindow::setLanguage(const text::Language& language) {
    language_ = language;
    grid_->setLanguage(language);
}

// A slot's text as the engine reads it: in a language of its own, its
// first letter as the grids write it (É is E).
std::string MainWindow::slotLetters(const QString& typed) const {
    // English text passes whole; in another language only the first character counts, so "éa" is
    // read as "é" alone.
    if (language_.english() || typed.isEmpty()) return toEngineText(typed);
    return text::lettersOf(typed.left(1).toStdString(), language_, text::Encoding::Utf8);
}

SlotEntries MainWindow::readSlots() const {
    SlotEntries entries;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const SlotRow& row = c_.rows[k];
        // The order is letter, not, position lock, relative lock. The last three are all bools, so
        // a swap would compile unnoticed.
        entries[k] = {slotLetters(row.letter->text()), row.notFlag->isChecked(),
                      row.positionLock->isChecked(), row.relativeLock->isChecked()};
    }
    return entries;
}

SearchOptions MainWindow::readOptions() const {
    // Four bools in a row again: their order must match the fields of SearchOptions.
    return {toEngineText(c_.text2->text()), c_.check2->isChecked(), c_.check7->isChecked(),
            c_.check5->isChecked(), c_.check6->isChecked()};
}

// A flag that is false leaves its control as it stands.
void MainWindow::applyPreparedOptions(const PreparedOptions& prepared) {
    if (prepared.lengthTextSetTo2) c_.text2->setText(QStringLiteral("2"));
    if (prepared.lockToEndCleared) c_.check5->setChecked(false);
}

// Takes a zero-based row number, which must lie within c_.rows. The slot's letter is kept.
void MainWindow::clearSlotFlags(int slot) {
    const SlotRow& row = c_.rows[static_cast<std::size_t>(slot)];
    row.positionLock->setChecked(false);
    row.relativeLock->setChecked(false);
    row.notFlag->setChecked(false);
}

void MainWindow::setCriteriaEnabled(bool enabled) {
    // check6 is left out, since setWithinSetEnabled switches it separately.
    QList<QWidget*> criteria{c_.check7, c_.check2, c_.check5, c_.text2};
    for (const SlotRow& row : c_.rows)
        criteria << row.positionLock << row.relativeLock << row.notFlag << row.letter;
    // Qt hands the focus of a control being disabled to the next one in the
    // tab order; were that a slot, entering it would erase its letter before
    // the run reads it. The GO button takes the focus first instead.
    if (!enabled && criteria.contains(QApplication::focusWidget()))
        c_.findword->setFocus(Qt::OtherFocusReason);
    for (QWidget* control : criteria)
        control->setEnabled(enabled);
}

void MainWindow::setIdleControlsVisible(bool visible) {
    c_.label1->setVisible(visible);
    c_.clearall->setVisible(visible);
}

void MainWindow::setButtonCaption(const std::string& caption) {
    c_.findword->setText(fromEngineText(caption));
}

void MainWindow::setButtonColour(Rgb colour) {
    // Changes a copy of the button's own palette, so its other colour roles survive. With no group
    // named, the colour applies to the active, inactive and disabled states alike.
    QPalette palette = c_.findword->palette();
    palette.setColor(QPalette::Button, QColor(colour.red, colour.green, colour.blue));
    c_.findword->setPalette(palette);
}

Rgb MainWindow::buttonColour() const {
    const QColor colour = c_.findword->palette().color(QPalette::Button);
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

void MainWindow::setWithinSetEnabled(bool enabled) {
    c_.check6->setEnabled(enabled);
}

void MainWindow::setWithinSetShown() {
    c_.check6->setVisible(true);
}

void MainWindow::untickWithinSet() {
    c_.check6->setChecked(false);
}

void MainWindow::showMessage(const std::string& text) {
    showMessageText(fromEngineText(text));
}

// Without a message function this blocks in a modal box, whose own event loop runs until the user
// closes it.
void MainWindow::showMessageText(const QString& shown) {
    if (message_) {
        message_(shown);
    } else {
        showMessageBox(this, shown);
    }
}

void MainWindow::processPendingEvents() {
    // Handlers run inside this call, exitProgram among them, so the controls may have changed when
    // it returns.
    QCoreApplication::processEvents();
}

}  // namespace lettrix::ui
