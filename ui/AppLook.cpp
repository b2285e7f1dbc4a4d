#include "ui/AppLook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include "ui/WindowFont.h"

namespace lettrix::ui {
namespace {

constexpr const char* kFlatFillProperty = "lettrixFlatFill";

class LettrixStyle : public QProxyStyle {
  public:
    LettrixStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element == CE_PushButton && button && (button->state & State_HasFocus)) {
            // Fusion draws a button's focus frame only once the Tab key has
            // moved the focus in its window; a user who typed the last
            // letter and is now on GO must see where Return will go.
            QStyleOptionButton shown = *button;
            shown.state |= State_KeyboardFocusChange;
            QProxyStyle::drawControl(element, &shown, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelButtonCommand && widget &&
            widget->property(kFlatFillProperty).toBool()) {
            drawFlatPanel(*option, *painter);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

  private:
    // One flat fill in the button's colour, a little darker while pressed,
    // inside a one-pixel grey outline; a focused button's outline is two
    // pixels of the highlight colour instead. The caption is drawn over it
    // as on any button.
    static void drawFlatPanel(const QStyleOption& option, QPainter& painter) {
        const bool pressed = option.state & (State_Sunken | State_On);
        const bool focused = option.state & State_HasFocus;
        const QColor fill = option.palette.color(QPalette::Button);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(option.rect, pressed ? fill.darker(115) : fill);
        const QColor outline = focused ? option.palette.color(QPalette::Highlight)
                                       : option.palette.color(QPalette::Window).darker(160);
        const int width = focused ? 2 : 1;
        painter.setPen(Qt::NoPen);
        painter.setBrush(outline);
        const QRect r = option.rect;
        painter.drawRect(r.left(), r.top(), r.width(), width);
        painter.drawRect(r.left(), r.bottom() - width + 1, r.width(), width);
        painter.drawRect(r.left(), r.top(), width, r.height());
        painter.drawRect(r.right() - width + 1, r.top(), width, r.height());
        painter.restore();
    }
};

// Return and Enter press a focused button on the key press, and a held key
// repeats its press: without this, holding Return on GO a moment too long
// would start a run and stop it again at its first progress point.
class HeldReturnPressesOnce : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !qobject_cast<QPushButton*>(watched)) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        return key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    }
};

}  // namespace

void applyLettrixLook() {
    installFontSubstitution();
    QApplication::setStyle(new LettrixStyle);
    static auto* const heldReturn = [] {
        auto* filter = new HeldReturnPressesOnce(qApp);
        qApp->installEventFilter(filter);
        return filter;
    }();
    Q_UNUSED(heldReturn);
}

void paintFlatInButtonColour(QPushButton& button) {
    button.setProperty(kFlatFillProperty, true);
}

}  // namespace lettrix::ui
