#pragma once

#include <QObject>
#include <array>

class QKeyEvent;
class QLineEdit;

#include "text/Language.h"
#include "ui/MainControls.h"

namespace lettrix::ui {

// The behaviour of the criteria grid: a slot upper-cases its letter and
// passes the focus on, entering a slot empties it, the three flags of a slot
// exclude one another, a position lock offers "Lock positions to end of
// word", and "clear criteria" resets the grid.
//
// Every handler acts only on the state it finds, because the program's own
// writes raise them again, nested, exactly as the user's changes do.
class SlotGrid : public QObject {
    Q_OBJECT
  public:
    SlotGrid(const MainControls& controls, QObject* parent);

    void clearCriteria();
    // The language whose letters the slots accept besides A..Z.
    void setLanguage(const text::Language& language) { language_ = language; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectRow(int k);
    void slotTextChanged(int k);
    void applySlotRules(int k);
    void showFirstCharacter(int k, qsizetype before);
    static void typeOnTheEnd(QLineEdit& box, const QKeyEvent& key);
    void positionLockClicked(int k, bool set);
    void relativeLockClicked(int k, bool set);
    void notClicked(int k, bool set);

    const MainControls& c_;
    text::Language language_ = text::english();
    // Each slot's length after its last change: tells a typed character
    // from a paste.
    std::array<qsizetype, 12> settledLength_{};
};

}  // namespace lettrix::ui
