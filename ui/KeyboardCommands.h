#pragma once

#include <functional>

#include "MainControls.h"

class QWidget;

namespace lettrix::ui {

// Keys the window's design leaves free, each pressing a button the user
// could click instead, so that the button's own handler does all the work:
// Return or Enter in a letter slot or in the length box presses GO when no
// run is in progress; Escape during a run presses Stop; F1 presses Help.
void bindKeyboardCommands(QWidget& window, const MainControls& controls,
                          std::function<bool()> running);

}  // namespace lettrix::ui
