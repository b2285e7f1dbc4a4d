#pragma once

#include <QString>
#include <memory>

#include "LexiconSource.h"
#include "MainWindow.h"
#include "ResultOutput.h"
#include "RunState.h"
#include "SearchRun.h"
#include "WordData.h"
#include "WordLookup.h"

namespace lettrix::ui {

class HelpWindow;
class ResultContextMenu;

// The whole program: its word list, its run state, the main window and the
// help window, and the binding of the window's buttons to the commands.
class LettrixProgram {
  public:
    struct Options {
        QString programDirectory;  // where wordm.txt and the help document lie
        MainWindow::ExitProgram exitProgram;
        MainWindow::ShowMessage showMessage;
        int resultLimit = kResultLimit;
    };

    explicit LettrixProgram(Options options);
    ~LettrixProgram();

    // The start-up sequence, ending with the main window shown and the focus
    // in the first slot. Returns false, after telling the user why, when the
    // word list cannot be read; the window is then never shown.
    bool start();

    MainWindow& window() { return window_; }
    HelpWindow& help() { return *help_; }
    RunState& state() { return state_; }
    const WordData& data() const { return data_; }
    // The results view's menu, there once start() succeeded.
    ResultContextMenu* resultMenu() { return resultMenu_; }
    LexiconSource& lexicon() { return lexicon_; }

  private:
    bool readWordList();
    void bindCommands();
    void bindResultView();
    void reversalSearch();
    void lengthHistogram();

    Options options_;
    MainWindow window_;
    std::unique_ptr<HelpWindow> help_;
    WordData data_;
    std::unique_ptr<WordLookup> lookup_;
    RunState state_;
    ResultOutput output_;
    SearchRun run_;
    LexiconSource lexicon_;
    ResultContextMenu* resultMenu_ = nullptr;  // owned by the results view
};

}  // namespace lettrix::ui
