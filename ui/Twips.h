#pragma once

#include <QRect>

#include "rtf/ScreenTwips.h"

class QWidget;

namespace lettrix::ui {

// Window positions and sizes are designed in twips, converted at the
// screen's logical dpi as the help document's lengths are.
using rtf::kTwipsPerInch;
using rtf::logicalDpi;
using rtf::pixelsToTwips;
using rtf::twipsToPixels;

QRect twipsRect(int left, int top, int width, int height);

// Places a control at a designed position and size, in twips.
void placeInTwips(QWidget& widget, int left, int top, int width, int height);

}  // namespace lettrix::ui
