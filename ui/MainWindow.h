#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "search/RunWindow.h"
#include "text/Language.h"
#include "ui/MainControls.h"

namespace lettrix::ui {

class SlotGrid;

// The main window "Form1": its controls at their designed places, the slot
// grid's behaviour, and the run's view of the window (RunWindow), which reads
// the criteria from the controls and writes the run's corrections back to
// them.
class MainWindow : public QWidget, public lettrix::RunWindow {
    Q_OBJECT
  public:
    // How the program ends (the process by default; a recorder in tests) and
    // how a modal message is shown (a message box by default).
    using ExitProgram = std::function<void(int status)>;
    using ShowMessage = std::function<void(const QString& text)>;

    explicit MainWindow(ExitProgram exitProgram = {}, ShowMessage showMessage = {});

    const MainControls& controls() const { return c_; }

    // "Exit" and the title-bar close: hide the window, then end at once,
    // also from inside a run that is processing events.
    void exitProgram();

    SlotEntries readSlots() const override;
    // The language of the words: the letters the slots accept and hold.
    void setLanguage(const text::Language& language);
    SearchOptions readOptions() const override;
    void applyPreparedOptions(const PreparedOptions& prepared) override;
    void clearSlotFlags(int slot) override;
    void setCriteriaEnabled(bool enabled) override;
    void setIdleControlsVisible(bool visible) override;
    void setButtonCaption(const std::string& caption) override;
    void setButtonColour(Rgb colour) override;
    Rgb buttonColour() const override;
    void setWithinSetEnabled(bool enabled) override;
    void setWithinSetShown() override;
    void untickWithinSet() override;
    void showMessage(const std::string& text) override;
    // The same for text that is not the engine's, such as a file's path.
    void showMessageText(const QString& text);
    void processPendingEvents() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::string slotLetters(const QString& typed) const;

    MainControls c_;
    text::Language language_ = text::english();
    SlotGrid* grid_ = nullptr;
    ExitProgram exit_;
    ShowMessage message_;
};

// Ends the process at once with `status`, flushing standard output first.
// No destructor runs: nothing is left to save, and a run that is processing
// events must not continue.
[[noreturn]] void endProcess(int status);

}  // namespace lettrix::ui
