#pragma once

#include <QRect>

class QWidget;

namespace lettrix::ui {

// Window positions and sizes are designed in twips (1/1440 inch). They become
// device-independent pixels at the screen's logical dpi, the same dpi Qt
// uses to turn font points into pixels, so text and boxes keep their
// proportions: 15 twips a pixel at 96 dpi.
inline constexpr double kTwipsPerInch = 1440.0;

// The primary screen's logical dpi; 96 before a QGuiApplication exists.
double logicalDpi();

int twipsToPixels(double twips, double dpi = logicalDpi());
double pixelsToTwips(double pixels, double dpi = logicalDpi());
QRect twipsRect(int left, int top, int width, int height);

// Places a control at a designed position and size, in twips.
void placeInTwips(QWidget& widget, int left, int top, int width, int height);

}  // namespace lettrix::ui
