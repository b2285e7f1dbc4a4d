/*
 * Moves the keyboard focus between the twelve letter slots. One filter object sees each key press
 * before the box does, turns it into a step of -1, 0 or +1, and focuses the slot that many places
 * on. Step 0 leaves the key to the box.
 */
#include "ui/SlotKeys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <array>

namespace lettrix::ui {
namespace {

class SlotMoves : public QObject {
  public:
    SlotMoves(const MainControls& controls, QObject* parent) : QObject(parent) {
        for (std::size_t k = 0; k < slots_.size(); ++k) {
            slots_[k] = controls.rows[k].letter;
            slots_[k]->installEventFilter(this);
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrows on the keypad carry KeypadModifier, so that bit is ignored; with Shift, Ctrl or
        // Alt held the key stays the box's own.
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        const int step = stepFor(*key, *static_cast<QLineEdit*>(watched));
        if (step == 0) return false;
        const int target = indexOf(watched) + step;
        // Up on slot 0 gives -1 and Down on slot 11 gives 12: the focus stays, but the key is
        // still consumed.
        if (target >= 0 && target < static_cast<int>(slots_.size()))
            slots_[static_cast<std::size_t>(target)]->setFocus(step < 0 ? Qt::BacktabFocusReason
                                                                        : Qt::TabFocusReason);
        return true;
    }

  private:
    // -1 back, +1 on, 0 for a key that is not a move here.
    static int stepFor(const QKeyEvent& key, const QLineEdit& slot) {
        switch (key.key()) {
            case Qt::Key_Up:
                return -1;
            case Qt::Key_Down:
                return 1;
            case Qt::Key_Backspace:
                return slot.text().isEmpty() ? -1 : 0;
            default:
                return 0;
        }
    }

    int indexOf(const QObject* slot) const {
        for (std::size_t k = 0; k < slots_.size(); ++k)
            if (slots_[k] == slot) return static_cast<int>(k);
        return -1;
    }

    std::array<QLineEdit*, 12> slots_{};
};

}  // namespace

void bindSlotKeys(const MainControls& controls, QObject* parent) {
    // The parent owns the filter object and deletes it with its other children.
    new SlotMoves(controls, parent);
}

}  // namespace lettrix::ui
