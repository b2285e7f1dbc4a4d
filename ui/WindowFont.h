#pragma once

#include <QFont>

namespace lettrix::ui {

// The windows are designed in "MS Sans Serif". Where it is missing (on every
// Linux desktop) Liberation Sans stands in: it is metric-compatible with the
// classic Windows sans faces, so captions fit their designed boxes.
inline constexpr const char* kDesignFamily = "MS Sans Serif";

// Registers the substitution once; call before any window is built.
void installFontSubstitution();

// The design font at a point size (13.5, 12, 9.75, 8.25, ...), optionally bold.
QFont designFont(double points, bool bold = false);

}  // namespace lettrix::ui
