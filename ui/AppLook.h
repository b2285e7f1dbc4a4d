#pragma once

namespace lettrix::ui {

// The look every Lettrix window shares: the Fusion style, whose buttons show
// the background colour they are given (the GO button's green and red), and
// the design font's stand-in. Call once, after the QApplication exists.
void applyLettrixLook();

}  // namespace lettrix::ui
