/*
 * Builds the windows' font and registers the families that replace it where it is missing.
 */
#include "ui/WindowFont.h"

#include <QStringList>

namespace lettrix::ui {

void installFontSubstitution() {
    QStringList standIns;
    // Order matters: Qt tries the substitutes from first to last.
    standIns << QStringLiteral("Liberation Sans") << QStringLiteral("Arial")
             << QStringLiteral("Helvetica");
    QFont::insertSubstitutions(QString::fromLatin1(kDesignFamily), standIns);
}

QFont designFont(double points, bool bold) {
    QFont font(QString::fromLatin1(kDesignFamily));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace lettrix::ui
