#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix::lexicon {
class Lexicon;
}

namespace lettrix::ui {

class ResultListView;

// The tooltip of a word in the results view: its commonness and WordNet's
// senses (see wordInfoLines), or no tooltip where there is neither. The
// sources are read when the first tooltip is asked for.
class WordToolTip : public QObject {
    Q_OBJECT
  public:
    WordToolTip(ResultListView& view, lexicon::Lexicon& lexicon);

    // The tooltip's text for `word`; empty when there is nothing to tell.
    QString textFor(std::string_view word);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ResultListView& view_;
    lexicon::Lexicon& lexicon_;
};

// The lines as rich text, so that a long line wraps instead of spanning
// the screen, with every line's own characters shown as they are; empty
// without lines.
QString toolTipHtml(const std::vector<std::string>& lines);

}  // namespace lettrix::ui
