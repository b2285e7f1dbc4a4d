#include "KeyboardCommands.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace lettrix::ui {

void bindKeyboardCommands(QWidget& window, const MainControls& controls,
                          std::function<bool()> running) {
    QPushButton* go = controls.findword;
    // During a run the boxes are disabled and take no keys; the test guards
    // against a key that was queued before the run began.
    const auto pressGo = [go, running] {
        if (!running()) go->click();
    };
    QList<QLineEdit*> boxes{controls.text2};
    for (const SlotRow& row : controls.rows)
        boxes << row.letter;
    // returnPressed comes for Return and for the keypad's Enter alike.
    for (QLineEdit* box : boxes)
        QObject::connect(box, &QLineEdit::returnPressed, go, pressGo);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, go, [go, running] {
        if (running()) go->click();
    });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    QPushButton* help = controls.helpbutton;
    QObject::connect(f1, &QShortcut::activated, help, [help] { help->click(); });
}

}  // namespace lettrix::ui
