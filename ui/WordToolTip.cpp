#include "ui/WordToolTip.h"

#include <QHelpEvent>
#include <QToolTip>

#include "lexicon/Lexicon.h"
#include "meaning/ThesaurusSearch.h"
#include "ui/ResultListView.h"
#include "ui/WordInfo.h"

namespace lettrix::ui {

namespace {

// Lines up to about this many characters never wrap: the tooltip's label
// makes a short text narrow, and would break "less common" in two.
constexpr qsizetype kUnwrappedLine = 60;

}  // namespace

QString toolTipHtml(const std::vector<std::string>& lines) {
    QString html;
    for (const std::string& line : lines) {
        const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
        // A paragraph a line, a little apart, so that a wrapped part of
        // speech still reads as one.
        html += QStringLiteral("<p style=\"margin:0; margin-top:%1px%2\">")
                    .arg(html.isEmpty() ? 0 : 3)
                    .arg(text.size() <= kUnwrappedLine ? QStringLiteral("; white-space:nowrap")
                                                       : QString()) +
                text.toHtmlEscaped() + QStringLiteral("</p>");
    }
    return html;
}

WordToolTip::WordToolTip(ResultListView& view, lexicon::Lexicon& lexicon)
    : QObject(&view), view_(view), lexicon_(lexicon) {
    view_.viewport()->installEventFilter(this);
}

QString WordToolTip::textFor(std::string_view word) {
    if (language_.english()) return toolTipHtml(wordInfoLines(lexicon_, word));
    if (!thesaurusTried_) {
        thesaurusTried_ = true;
        std::string error;  // without the thesaurus the words get no tooltip
        if (!language_.thesaurus.empty())
            thesaurus_ = lexicon::MythesThesaurus::open(std::string(language_.thesaurus), error);
    }
    return thesaurus_ ? toolTipHtml(meaning::thesaurusLines(*thesaurus_, word)) : QString();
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
