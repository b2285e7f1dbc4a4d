#include "WordToolTip.h"

#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>

#include "LexiconSource.h"
#include "ResultListView.h"
#include "WordInfo.h"

namespace lettrix::ui {

QString toolTipHtml(const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    QStringList escaped;
    for (const std::string& line : lines)
        escaped
            << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())).toHtmlEscaped();
    // The first line is the commonness or the first part of speech; a
    // paragraph each keeps a wrapped line's continuation apart from the next.
    return QStringLiteral("<p>") + escaped.join(QStringLiteral("</p><p>")) + QStringLiteral("</p>");
}

WordToolTip::WordToolTip(ResultListView& view, LexiconSource& lexicon)
    : QObject(&view), view_(view), lexicon_(lexicon) {
    view_.viewport()->installEventFilter(this);
}

QString WordToolTip::textFor(std::string_view word) {
    const lexicon::CommonnessLoad& commonness = lexicon_.commonness();
    return toolTipHtml(
        wordInfoLines(word, commonness.ok() ? &commonness.levels : nullptr, lexicon_.wordnet()));
}

bool WordToolTip::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = view_.indexAt(help->pos());
    const QString text = index.isValid() ? textFor(view_.shownLine(index.row())) : QString();
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        // Tied to the word's row: moving to another word asks again.
        QToolTip::showText(help->globalPos(), text, view_.viewport(), view_.visualRect(index));
    }
    return true;
}

}  // namespace lettrix::ui
