#include "ui/SlotGrid.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "text/Fold.h"

namespace lettrix::ui {
namespace {

constexpr int kLastSlot = 11;

// A letter A..Z or a blank; with a language of its own also a letter its
// grids write as one letter: É, Ç or Ü in French, Ñ in Spanish, not ß (two
// letters).
bool acceptedFirst(const QString& typed, const text::Language& language) {
    if (typed.isEmpty()) return false;
    const char16_t first = typed.front().unicode();
    if ((first >= u'A' && first <= u'Z') || first == u' ') return true;
    if (language.english() || !typed.front().isLetter()) return false;
    const std::string letters =
        text::lettersOf(QString(typed.front()).toStdString(), language, text::Encoding::Utf8);
    return letters.size() == 1 && (text::isLetter(letters[0]) || letters[0] == text::kEnye);
}

// Upper-cases character by character, as an 8-bit code page does: a letter
// without a single upper-case form (ß) stays as it is instead of growing.
QString upperCased(const QString& text) {
    QString upper = text;
    for (QChar& ch : upper)
        ch = ch.toUpper();
    return upper;
}

}  // namespace

SlotGrid::SlotGrid(const MainControls& controls, QObject* parent) : QObject(parent), c_(controls) {
    for (int k = 0; k <= kLastSlot; ++k)
        connectRow(k);
    connect(c_.clearall, &QPushButton::clicked, this, &SlotGrid::clearCriteria);
}

void SlotGrid::connectRow(int k) {
    const SlotRow& row = c_.rows[static_cast<std::size_t>(k)];
    row.letter->installEventFilter(this);
    // textChanged and toggled fire for the program's writes too, and only
    // when the value really changes: the nesting the handlers expect.
    connect(row.letter, &QLineEdit::textChanged, this, [this, k] { slotTextChanged(k); });
    connect(row.positionLock, &QCheckBox::toggled, this,
            [this, k](bool set) { positionLockClicked(k, set); });
    connect(row.relativeLock, &QCheckBox::toggled, this,
            [this, k](bool set) { relativeLockClicked(k, set); });
    connect(row.notFlag, &QCheckBox::toggled, this, [this, k](bool set) { notClicked(k, set); });
}

void SlotGrid::slotTextChanged(int k) {
    const qsizetype before = settledLength_[static_cast<std::size_t>(k)];
    applySlotRules(k);
    showFirstCharacter(k, before);
}

void SlotGrid::applySlotRules(int k) {
    QLineEdit* box = c_.rows[static_cast<std::size_t>(k)].letter;
    const QString upper = upperCased(box->text());
    if (upper != box->text()) box->setText(upper);
    if (!acceptedFirst(box->text(), language_)) {
        if (!box->text().isEmpty()) box->setText(QString());
        return;
    }
    if (k == kLastSlot) {
        c_.findword->setFocus(Qt::OtherFocusReason);
    } else if (QLineEdit* next = c_.rows[static_cast<std::size_t>(k + 1)].letter;
               next->text().isEmpty()) {
        next->setFocus(Qt::OtherFocusReason);
    }
}

// Only a slot's first character counts, so a slot that holds several shows
// its start: after a paste or a write by the program the cursor goes to the
// front, where the box scrolls to show it. A character typed on, or one
// deleted, leaves the cursor just after the first character (the box then
// keeps showing it), or where the user put it before that. `before` is the
// slot's length before the change (the write that upper-cases it raises
// this handling again, nested, and must not count as a second change).
void SlotGrid::showFirstCharacter(int k, qsizetype before) {
    QLineEdit* box = c_.rows[static_cast<std::size_t>(k)].letter;
    const qsizetype now = box->text().size();
    const bool typedOrDeleted = now == before + 1 || now < before;
    if (now > 1 && !typedOrDeleted) box->setCursorPosition(0);
    if (now > 1 && typedOrDeleted && box->cursorPosition() > 1) box->setCursorPosition(1);
    settledLength_[static_cast<std::size_t>(k)] = now;
}

// A slot that holds several characters keeps its cursor after the first, so
// that the first stays in view; a character typed there still goes on the
// end, as if the cursor had stayed where typing left it.
void SlotGrid::typeOnTheEnd(QLineEdit& box, const QKeyEvent& key) {
    const bool parked = box.text().size() > 1 && box.cursorPosition() == 1;
    const bool printable = !key.text().isEmpty() && key.text().front().isPrint();
    if (parked && printable && !box.hasSelectedText()) box.end(false);
}

bool SlotGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        typeOnTheEnd(*static_cast<QLineEdit*>(watched), *static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusIn) {
        // Entering a slot starts it empty, so typing replaces its letter.
        // Coming back to the window from another one is not entering it:
        // the letter the user left there stays.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            static_cast<QLineEdit*>(watched)->setText(QString());
    }
    return QObject::eventFilter(watched, event);
}

void SlotGrid::positionLockClicked(int k, bool set) {
    if (!set) return;
    c_.rows[static_cast<std::size_t>(k)].relativeLock->setChecked(false);
    c_.check5->setEnabled(true);
}

void SlotGrid::relativeLockClicked(int k, bool set) {
    if (!set) return;
    const SlotRow& row = c_.rows[static_cast<std::size_t>(k)];
    row.notFlag->setChecked(false);
    row.positionLock->setChecked(false);
}

void SlotGrid::notClicked(int k, bool set) {
    if (!set) return;
    c_.rows[static_cast<std::size_t>(k)].relativeLock->setChecked(false);
}

void SlotGrid::clearCriteria() {
    for (const SlotRow& row : c_.rows) {
        row.letter->setText(QString());
        row.positionLock->setChecked(false);
        row.relativeLock->setChecked(false);
        row.notFlag->setChecked(false);
    }
    c_.text2->setText(QString());
    c_.check2->setChecked(false);
    c_.check7->setChecked(false);
    c_.check5->setChecked(false);
    c_.check5->setEnabled(false);
    c_.rows[0].letter->setFocus(Qt::OtherFocusReason);
}

}  // namespace lettrix::ui
