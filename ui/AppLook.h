#pragma once

class QPushButton;

namespace lettrix::ui {

// The look every Lettrix window shares: the Fusion style, with two changes,
// and the design font's stand-in. Call once, after the QApplication exists.
//
// - A button shows its focus frame whatever moved the focus there: the Tab
//   key, a click, or the program's own advance from the last slot to GO.
//   (Fusion alone draws it only after the Tab key.)
// - A button marked with paintFlatInButtonColour() is filled flat in the
//   background colour it is given, so GO is plainly green and Stop plainly
//   red, instead of Fusion's gradient that starts near white.
void applyLettrixLook();

// Marks a button to be filled flat in its palette's Button colour.
void paintFlatInButtonColour(QPushButton& button);

}  // namespace lettrix::ui
