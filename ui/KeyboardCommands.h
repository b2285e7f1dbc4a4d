#pragma once

#include <functional>

#include "ui/MainControls.h"

class QWidget;

namespace lettrix::ui {

// Keys the window's design leaves free, each pressing a button the user
// could click instead, so that the button's own handler does all the work:
// Return or Enter on any control of the criteria (a letter slot, a flag, the
// length box and its options, "Search within this set.") presses GO when no
// run is in progress, while a focused button still presses itself; Escape
// during a run presses Stop; F1 presses Help.
void bindKeyboardCommands(QWidget& window, const MainControls& controls,
                          std::function<bool()> running);

}  // namespace lettrix::ui
