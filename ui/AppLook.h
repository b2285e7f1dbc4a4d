#pragma once

class QPushButton;

namespace lettrix::ui {

// The look and feel every Lettrix window shares: the Fusion style, changed
// as below, and the design font's stand-in. Call once, after the
// QApplication exists.
//
// - A button shows its focus frame whatever moved the focus there: the Tab
//   key, a click, or the program's own advance from the last slot to GO.
//   (Fusion alone draws it only after the Tab key.)
// - A button marked with paintFlatInButtonColour() is filled flat in the
//   background colour it is given, so GO is plainly green and Stop plainly
//   red, instead of Fusion's gradient that starts near white.
// - Return or Enter held down on a button presses it once, not once per
//   repeat of the key.
void applyLettrixLook();

// Marks a button to be filled flat in its palette's Button colour.
void paintFlatInButtonColour(QPushButton& button);

}  // namespace lettrix::ui
