#pragma once

#include <QString>
#include <QStringView>

namespace lettrix::rtf {

// Qt lays out a run of characters without a break opportunity in time that
// grows with the square of its length: a quarter of a million letters in one
// piece take minutes. No real word comes near kMaxUnbrokenRun characters, so
// a run that long is given a line break and the layout stays fast whatever
// the input. Runs may continue across calls, as text arrives in pieces.
class LongRunBreaker {
  public:
    static constexpr qsizetype kMaxUnbrokenRun = 1000;

    QString apply(QStringView text);

    // A new paragraph starts a new run.
    void reset() { run_ = 0; }

  private:
    qsizetype run_ = 0;
};

}  // namespace lettrix::rtf
