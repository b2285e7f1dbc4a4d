#include "AppLook.h"

#include <QApplication>
#include <QStyleFactory>

#include "WindowFont.h"

namespace lettrix::ui {

void applyLettrixLook() {
    installFontSubstitution();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

}  // namespace lettrix::ui
