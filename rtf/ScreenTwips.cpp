/*
 * Converts twips to whole pixels and back at a given dpi, with the primary screen's as the
 * default.
 */
#include "rtf/ScreenTwips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace lettrix::rtf {

double logicalDpi() {
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

// Rounds to nearest, halves away from zero: 100 twips at 96 dpi are 6.67, so 7.
int twipsToPixels(double twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

double pixelsToTwips(double pixels, double dpi) {
    return pixels * kTwipsPerInch / dpi;
}

}  // namespace lettrix::rtf
