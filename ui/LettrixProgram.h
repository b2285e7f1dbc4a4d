#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>

#include "lexicon/Lexicon.h"
#include "search/ResultOutput.h"
#include "search/RunState.h"
#include "search/SearchRun.h"
#include "search/WordData.h"
#include "ui/MainWindow.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordLookup.h"

namespace lettrix::ui {

class HelpWindow;
class ResultContextMenu;
class WhyNotCommand;

// The whole program: its word list, its run state, the main window and the
// help window, and the binding of the window's buttons to the commands.
class LettrixProgram {
  public:
    struct Options {
        QString programDirectory;  // where wordm.txt and the help document lie
        QString wordListPath;      // another word list than wordm.txt, if not empty
        text::Language language = text::english();  // how the words' letters are written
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

    // Replaces the word list by the file at `path`, as a dropped file does:
    // when it loads, the program is set back to how start-up leaves it, with
    // the number of words in the status line; when it does not, a message
    // says why and the list in use stays. Refused during a run.
    void useWordList(const QString& path);

    // Whether a run or the reversal search is in progress; the word list
    // must not change under them.
    bool busy() const { return busy_ > 0; }

    MainWindow& window() { return window_; }
    HelpWindow& help() { return *help_; }
    RunState& state() { return state_; }
    const WordData& data() const { return data_; }
    // The results view's menu, there once start() succeeded.
    ResultContextMenu* resultMenu() { return resultMenu_; }
    WhyNotCommand* whyNot() { return whyNot_; }
    lexicon::Lexicon& lexicon() { return lexicon_; }

  private:
    bool readDroppedList(const std::filesystem::path& file);
    bool adoptWordList(const std::filesystem::path& file, WordListLoad load);
    void showLoadedStatus(const QString& path);
    void bindCommands();
    void runCommand(const std::function<void()>& command);
    void forgetResults();
    void bindResultView();
    void reversalSearch();
    void lengthHistogram();

    Options options_;
    // The word list of start-up, read on a thread of its own while the
    // windows are built, which takes about as long.
    std::filesystem::path startWordList_;
    std::future<WordListLoad> startLoad_;
    MainWindow window_;
    std::unique_ptr<HelpWindow> help_;
    WordData data_;
    std::unique_ptr<WordLookup> lookup_;
    RunState state_;
    ResultOutput output_;
    SearchRun run_;
    int busy_ = 0;
    lexicon::Lexicon lexicon_;
    ResultContextMenu* resultMenu_ = nullptr;  // owned by the results view
    WhyNotCommand* whyNot_ = nullptr;          // owned by the menu
};

}  // namespace lettrix::ui
