#pragma once

#include <chrono>
#include <ostream>
#include <string>

namespace lettrix::print {

// The checkpoint of a long phrase search: after its first second, a line on
// standard error (when that is a terminal) tells how far it got; Ctrl+C
// stops it, and the phrases found so far are still printed. The handler of
// Ctrl+C is this object's while it lives. `voice` begins the line, as the
// program's other messages begin.
class PhraseProgress {
  public:
    PhraseProgress(std::ostream& err, std::string voice);
    ~PhraseProgress();
    PhraseProgress(const PhraseProgress&) = delete;
    PhraseProgress& operator=(const PhraseProgress&) = delete;

    // The share of the search done; false once Ctrl+C was pressed.
    bool operator()(double share);

  private:
    std::ostream& err_;
    std::string voice_;
    bool terminal_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point shownAt_;
};

}  // namespace lettrix::print
