#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/MythesThesaurus.h"
#include "text/Language.h"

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
    // Words of another language than English: the tooltip shows what the
    // language's thesaurus says of them, read when first asked for.
    void setLanguage(const text::Language& language) { language_ = language; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ResultListView& view_;
    lexicon::Lexicon& lexicon_;
    text::Language language_ = text::english();
    std::optional<lexicon::MythesThesaurus> thesaurus_;
    bool thesaurusTried_ = false;
};

// The lines as rich text, so that a long line wraps instead of spanning
// the screen, with every line's own characters shown as they are; empty
// without lines.
QString toolTipHtml(const std::vector<std::string>& lines);

}  // namespace lettrix::ui
