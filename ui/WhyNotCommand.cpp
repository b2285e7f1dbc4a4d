#include "ui/WhyNotCommand.h"

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>

#include "explain/QueryWords.h"
#include "lexicon/Lexicon.h"
#include "lexicon/ProgramLexicon.h"
#include "query/CompiledQuery.h"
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

// The words a GO run read: the set it searched within, or the stretch of
// the list it scanned. In another language the run matched the words'
// letters, so the list is theirs.
explain::HeldWords wordsRead(const RunRecord& run, const WordData& data) {
    explain::HeldWords held;
    if (run.range.source == ScanSource::PreviousSet) {
        held.name = "the set searched within (Search within this set.)";
        held.isSet = true;
        held.words.assign(run.searchedSet.begin(), run.searchedSet.end());
        return held;
    }
    const WordList& list = data.letters();
    held.name = "the word list";
    held.list = &list;
    held.words.reserve(static_cast<std::size_t>(list.count()));
    for (int i = 1; i <= list.count(); ++i)
        held.words.push_back(list[i]);
    held.range = run.range;
    return held;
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
    const RunRecord& run = *state_.lastRun;
    // The run's grid, asked as --why asks a query.
    query::CompiledQuery query;
    query.setGrid(run.compiled, run.prepared);
    explain::QueryWords words{
        wordsRead(run, data_),
        nullptr,
        [this](std::string_view w) { return lexicon::spellingLevel(lexicon_, w); },
        {}};
    // Without the database nothing is said of WordNet.
    if (lexicon_.wordnet())
        words.knownToWordNet = [this](std::string_view w) {
            return lexicon::knownToWordNet(lexicon_, w);
        };
    const explain::Explainer explainer = explain::explainerFor(query, words);
    const std::string text = toEngineText(word);
    if (!data_.language.english()) {
        // The run matched the words' letters: the typed word is asked by its
        // letters, and named as typed.
        const bool utf8 = listEncodingOf(data_.words) == text::Encoding::Utf8;
        const std::string spelling = utf8 ? word.toStdString() : text;
        const std::string answered =
            explainer.explain(text::lettersOf(spelling, data_.language)).text(spelling);
        return (utf8 ? QString::fromUtf8(answered.data(), static_cast<qsizetype>(answered.size()))
                     : fromEngineText(answered))
            .trimmed();
    }
    return fromEngineText(explainer.explain(text).text(text)).trimmed();
}

}  // namespace lettrix::ui
