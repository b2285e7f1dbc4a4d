/*
 * Converts designed rectangles from twips to pixels, reading the dpi once per rectangle so that
 * its four values share one scale.
 */
#include "ui/Twips.h"

#include <QWidget>

namespace lettrix::ui {

QRect twipsRect(int left, int top, int width, int height) {
    const double dpi = logicalDpi();
    return {twipsToPixels(left, dpi), twipsToPixels(top, dpi), twipsToPixels(width, dpi),
            twipsToPixels(height, dpi)};
}

void placeInTwips(QWidget& widget, int left, int top, int width, int height) {
    widget.setGeometry(twipsRect(left, top, width, height));
}

}  // namespace lettrix::ui
