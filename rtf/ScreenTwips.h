#pragma once

namespace lettrix::rtf {

// Lengths in documents and window layouts are given in twips (1/1440 inch).
// They become device-independent pixels at the screen's logical dpi, the same
// dpi Qt uses to turn font points into pixels, so text and boxes keep their
// proportions: 15 twips a pixel at 96 dpi.
inline constexpr double kTwipsPerInch = 1440.0;

// The primary screen's logical dpi; 96 before a QGuiApplication exists.
double logicalDpi();

int twipsToPixels(double twips, double dpi = logicalDpi());
double pixelsToTwips(double pixels, double dpi = logicalDpi());

}  // namespace lettrix::rtf
