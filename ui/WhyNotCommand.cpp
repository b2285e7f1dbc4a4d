#include "ui/WhyNotCommand.h"

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>

#include "explain/RunExplainer.h"
#include "lexicon/Lexicon.h"
#include "lexicon/ProgramLexicon.h"
#include "search/RunState.h"
#include "search/WordData.h"
#include "text/Fold.h"
#include "ui/ResultListModel.h"

namespace lettrix::ui {
namespace {

std::optional<QString> askWithDialog(QWidget* parent) {
    bool ok = false;
    const QString word = QInputDialog::getText(parent, QStringLiteral("Why not?"),
                                               QStringLiteral("Why is this word not listed?"),
                                               QLineEdit::Normal, QString(), &ok);
    if (!ok) return std::nullopt;
    return word;
}

}  // namespace

WhyNotCommand::WhyNotCommand(QMenu& menu, QWidget& parent, const RunState& state,
                             const WordData& data, lexicon::Lexicon& lexicon,
                             ShowMessage showMessage)
    : QObject(&menu),
      parent_(parent),
      state_(state),
      data_(data),
      lexicon_(lexicon),
      message_(std::move(showMessage)),
      ask_(askWithDialog) {
    menu.addSeparator();
    action_ = menu.addAction(QStringLiteral("&Why not\u2026?"));
    connect(action_, &QAction::triggered, this, &WhyNotCommand::ask);
    connect(&menu, &QMenu::aboutToShow, this, &WhyNotCommand::updateAvailability);
    updateAvailability();
}

void WhyNotCommand::updateAvailability() {
    action_->setEnabled(state_.lastRun.has_value() && !state_.searching);
}

void WhyNotCommand::ask() {
    updateAvailability();
    if (!action_->isEnabled()) return;
    const std::optional<QString> word = ask_(parent_.window());
    // Where no window manager hands the activation back once the dialog is
    // gone, the view's shortcuts would stay dead until the next click.
    parent_.activateWindow();
    const QString typed = word ? word->trimmed() : QString();
    if (typed.isEmpty()) return;
    message_(answer(typed));
}

QString WhyNotCommand::answer(const QString& word) const {
    if (!state_.lastRun) return {};
    const std::string text = toEngineText(word);
    // Without the database nothing is said of WordNet.
    explain::WordTest knownToWordNet;
    if (lexicon_.wordnet())
        knownToWordNet = [this](std::string_view w) {
            return lexicon::knownToWordNet(lexicon_, w);
        };
    if (!data_.language.english()) {
        // The run matched the words' letters: the typed word is asked by its
        // letters, and named as typed.
        const bool utf8 = listEncodingOf(data_.words) == text::Encoding::Utf8;
        const std::string spelling = utf8 ? word.toStdString() : text;
        const explain::Explainer explainer =
            explain::runExplainer(*state_.lastRun, data_.letters(), std::move(knownToWordNet));
        const std::string answered =
            explainer.explain(text::lettersOf(spelling, data_.language)).text(spelling);
        return (utf8 ? QString::fromUtf8(answered.data(), static_cast<qsizetype>(answered.size()))
                     : fromEngineText(answered))
            .trimmed();
    }
    const explain::Explainer explainer =
        explain::runExplainer(*state_.lastRun, data_.words, std::move(knownToWordNet));
    return fromEngineText(explainer.explain(text).text(text)).trimmed();
}

}  // namespace lettrix::ui
