#pragma once

#include <string>

#include "search/CriteriaCompiler.h"
#include "search/Rgb.h"
#include "search/SearchCriteria.h"

namespace lettrix {

// What a search run needs from the main window. The run keeps no copy of
// the window's state: it reads the slots and options when it starts and
// writes its corrections and the button's look back through this.
class RunWindow {
  public:
    virtual ~RunWindow() = default;

    virtual SlotEntries readSlots() const = 0;
    virtual SearchOptions readOptions() const = 0;

    // Write-backs of the start of a run. Each write raises the control's own
    // handling, as a user's change would.
    virtual void applyPreparedOptions(const PreparedOptions& prepared) = 0;
    virtual void clearSlotFlags(int slot) = 0;

    // The length box, its two options, "Lock positions to end of word" and
    // every slot's four controls.
    virtual void setCriteriaEnabled(bool enabled) = 0;
    // "Specified length (if any)" and "clear criteria", hidden during a run.
    virtual void setIdleControlsVisible(bool visible) = 0;

    virtual void setButtonCaption(const std::string& caption) = 0;
    virtual void setButtonColour(Rgb colour) = 0;
    virtual Rgb buttonColour() const = 0;

    // "Search within this set."
    virtual void setWithinSetEnabled(bool enabled) = 0;
    virtual void setWithinSetShown() = 0;
    virtual void untickWithinSet() = 0;

    // A modal message with one OK button and the program's title.
    virtual void showMessage(const std::string& text) = 0;

    // Handles every pending window event; a click handled here may re-enter
    // the run's own handler.
    virtual void processPendingEvents() = 0;
};

}  // namespace lettrix
