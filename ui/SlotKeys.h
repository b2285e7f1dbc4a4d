#pragma once

#include "ui/MainControls.h"

class QObject;

namespace lettrix::ui {

// Keys that move between the letter slots, which the grid's design leaves
// free: Up and Down go to the slot above or below, and Backspace in an empty
// slot goes back to the one before, as it would delete the character before
// the cursor in one long box. The slot entered empties itself, as it does
// whichever way it is entered. Up on the first slot, Down on the last and
// Backspace in the first slot do nothing.
void bindSlotKeys(const MainControls& controls, QObject* parent);

}  // namespace lettrix::ui
