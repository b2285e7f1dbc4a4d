#include "ui/KeyboardCommands.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace lettrix::ui {
namespace {

// Return or Enter on a check box of the criteria presses GO: the user ticks
// a flag and goes on with the search, as from a slot. A check box has no use
// of its own for those keys. A held key presses once.
class ReturnOnCheckBox : public QObject {
  public:
    ReturnOnCheckBox(QObject* parent, std::function<void()> press)
        : QObject(parent), press_(std::move(press)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (!key->isAutoRepeat()) press_();
        return true;
    }

  private:
    std::function<void()> press_;
};

}  // namespace

void bindKeyboardCommands(QWidget& window, const MainControls& controls,
                          std::function<bool()> running) {
    QPushButton* go = controls.findword;
    // During a run the criteria are disabled and take no keys; the test
    // guards against a key that was queued before the run began.
    const auto pressGo = [go, running] {
        if (!running()) go->click();
    };
    QList<QLineEdit*> boxes{controls.text2};
    QList<QCheckBox*> flags{controls.check2, controls.check7, controls.check5, controls.check6};
    for (const SlotRow& row : controls.rows) {
        boxes << row.letter;
        flags << row.notFlag << row.positionLock << row.relativeLock;
    }
    // returnPressed comes for Return and for the keypad's Enter alike.
    for (QLineEdit* box : boxes)
        QObject::connect(box, &QLineEdit::returnPressed, go, pressGo);
    auto* onFlags = new ReturnOnCheckBox(go, pressGo);
    for (QCheckBox* flag : flags)
        flag->installEventFilter(onFlags);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, go, [go, running] {
        if (running()) go->click();
    });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    QPushButton* help = controls.helpbutton;
    QObject::connect(f1, &QShortcut::activated, help, [help] { help->click(); });
}

}  // namespace lettrix::ui
