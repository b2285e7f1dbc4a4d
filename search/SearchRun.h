#pragma once

#include "search/ResultOutput.h"
#include "search/RunState.h"
#include "search/RunWindow.h"
#include "search/ScanChoice.h"
#include "search/WordData.h"
#include "wordlist/LetterIndex.h"

namespace lettrix {

class WordMatcher;

// The GO/Stop button's click handler. One handler serves both captions: with
// no run in progress a click starts one, during a run (handled while the run
// processes pending events) it stops it. Every click may nest inside a
// running one, so all run state lives in the shared RunState, never in the
// handler.
class SearchRun {
  public:
    static constexpr const char* kNoCriterionMessage = "You must enter a search criteria first";

    SearchRun(const WordData& data, RunState& state, RunWindow& window, ResultOutput& output)
        : data_(data), state_(state), window_(window), output_(output) {}

    void click();

    static std::string limitMessage(int resultLimit);

  private:
    void stop();
    bool hasCriterion() const;
    void run();
    WordMatcher startRun();
    void recordScan(const ScanRange& range);
    void scan(const ScanRange& range, const WordMatcher& matcher);
    void progressPoint(const ScanRange& range, int position);
    void storeFound(std::string_view word);
    void limitStop();
    void endOfRun();
    // The count line, the header, the view and the idle button, shown at the
    // end of a run and by the limit stop.
    void showEndState();
    void closingSteps();

    const WordData& data_;
    RunState& state_;
    RunWindow& window_;
    ResultOutput& output_;
};

}  // namespace lettrix
