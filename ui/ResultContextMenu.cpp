#include "ui/ResultContextMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>

#include "lexicon/Lexicon.h"
#include "meaning/MeaningFilter.h"
#include "ui/ResultListView.h"
#include "ui/WordFile.h"
#include "ui/WordInfo.h"

namespace lettrix::ui {
namespace {

using query::WordOrder;

constexpr const char* kOrderProperty = "wordOrder";

QString chooseWithDialog(QWidget* parent, const QString& proposal) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save As"), proposal,
                                        QStringLiteral("Text files (*.txt);;All files (*)"));
}

// An action of the view whose shortcut works while the view has the focus,
// or anywhere in its window.
QAction* viewAction(QWidget& view, const QString& text, QKeySequence::StandardKey key,
                    Qt::ShortcutContext context = Qt::WidgetWithChildrenShortcut) {
    auto* action = new QAction(text, &view);
    action->setShortcut(key);
    action->setShortcutContext(context);
    view.addAction(action);
    return action;
}

// The menu item of the meaning order: while it is in effect it names the
// text, so that the user sees that the view shows only the words related to
// it; a long text loses its end.
QString meaningItemText(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("Closest in &meaning to\u2026");
    constexpr qsizetype kShownCharacters = 30;
    QString shown = text.size() > kShownCharacters
                        ? text.left(kShownCharacters - 1).trimmed() + QChar(u'\u2026')
                        : text;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("Closest in &meaning to \u201c%1\u201d").arg(shown);
}

// The meaning order of the results: only the words related to the text,
// closest first, the most common first among equals, by the engine's one
// reorder by meaning.
ResultListModel::Arrange closestInMeaning(std::shared_ptr<const meaning::MeaningFilter> filter,
                                          lexicon::Lexicon& lexicon) {
    const bool withLevels = lexicon.commonness().ok();
    return [filter, withLevels, lexicon = &lexicon](std::vector<std::string_view>& words) {
        meaning::reorderByMeaning(words, *filter, [&](std::string_view word) {
            return withLevels ? lexicon->levelOf(word) : 0;
        });
    };
}

QString askWithDialog(QWidget* parent, const QString& proposal) {
    return QInputDialog::getText(parent, QStringLiteral("Closest in Meaning"),
                                 QStringLiteral("Show the words closest in meaning to:"),
                                 QLineEdit::Normal, proposal);
}

}  // namespace

ResultContextMenu::ResultContextMenu(ResultListView& view, lexicon::Lexicon& lexicon,
                                     ShowMessage showMessage)
    : QObject(&view),
      view_(view),
      lexicon_(lexicon),
      message_(std::move(showMessage)),
      choose_(chooseWithDialog),
      askMeaning_(askWithDialog),
      lastFolder_(QDir::homePath()) {
    buildActions();
    menu_ = new QMenu(&view_);
    menu_->addActions({copy_, selectAll_, saveAs_});
    menu_->addSeparator();
    menu_->addMenu(buildOrderMenu());
    // Reading the commonness levels waits until the user opens the menu.
    connect(menu_, &QMenu::aboutToShow, this, &ResultContextMenu::updateCommonAvailability);
    view_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&view_, &QWidget::customContextMenuRequested, this, &ResultContextMenu::popUp);
    QAbstractItemModel* model = view_.model();
    connect(model, &QAbstractItemModel::modelReset, this, &ResultContextMenu::updateContentActions);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            &ResultContextMenu::updateContentActions);
    updateContentActions();
}

void ResultContextMenu::buildActions() {
    copy_ = viewAction(view_, QStringLiteral("&Copy"), QKeySequence::Copy);
    connect(copy_, &QAction::triggered, this, &ResultContextMenu::copy);
    selectAll_ = viewAction(view_, QStringLiteral("Select &All"), QKeySequence::SelectAll);
    connect(selectAll_, &QAction::triggered, &view_, &QAbstractItemView::selectAll);
    // Copy and Select All belong to whichever control has the focus (a slot
    // copies its own text); saving the words has no other meaning in the
    // window, and after GO the focus is on the button.
    saveAs_ =
        viewAction(view_, QStringLiteral("&Save As\u2026"), QKeySequence::Save, Qt::WindowShortcut);
    connect(saveAs_, &QAction::triggered, this, &ResultContextMenu::saveAs);
}

QMenu* ResultContextMenu::buildOrderMenu() {
    auto* menu = new QMenu(QStringLiteral("&Order"), menu_);
    // Shows why "Most common first" may be disabled.
    menu->setToolTipsVisible(true);
    orders_ = new QActionGroup(menu);
    const std::pair<WordOrder, const char*> items[] = {
        {WordOrder::List, "&Word-list order"},
        {WordOrder::Common, "Most &common first"},
        {WordOrder::Length, "&Shortest first"},
        {WordOrder::Alpha, "&A to Z"},
    };
    for (const auto& [order, text] : items) {
        QAction* action = menu->addAction(QString::fromUtf8(text));
        action->setCheckable(true);
        action->setChecked(order == order_);
        action->setProperty(kOrderProperty, static_cast<int>(order));
        orders_->addAction(action);
        connect(action, &QAction::triggered, this, [this, order = order] { setOrder(order); });
    }
    menu->addSeparator();
    meaning_ = menu->addAction(meaningItemText({}));
    meaning_->setCheckable(true);
    orders_->addAction(meaning_);
    connect(meaning_, &QAction::triggered, this, &ResultContextMenu::askForMeaning);
    return menu;
}

QAction* ResultContextMenu::orderAction(WordOrder order) const {
    for (QAction* action : orders_->actions())
        if (action != meaning_ &&
            action->property(kOrderProperty).toInt() == static_cast<int>(order))
            return action;
    return nullptr;
}

void ResultContextMenu::popUp(const QPoint& at) {
    menu_->popup(view_.viewport()->mapToGlobal(at));
}

void ResultContextMenu::updateContentActions() {
    const bool hasWords = view_.model()->rowCount() > 0;
    for (QAction* action : {copy_, selectAll_, saveAs_})
        action->setEnabled(hasWords);
}

void ResultContextMenu::updateCommonAvailability() {
    const lexicon::CommonnessLoad& commonness = lexicon_.commonness();
    QAction* common = orderAction(WordOrder::Common);
    common->setEnabled(commonness.ok());
    common->setToolTip(
        commonness.ok()
            ? QString()
            : QStringLiteral("Unavailable: %1").arg(QString::fromStdString(commonness.error)));
}

void ResultContextMenu::copy() {
    QApplication::clipboard()->setText(view_.copyText());
}

void ResultContextMenu::saveAs() {
    const QString proposal = QDir(lastFolder_).filePath(QStringLiteral("words.txt"));
    const QString path = choose_(view_.window(), proposal);
    // Where no window manager hands the activation back once the dialog is
    // gone, the view's shortcuts would stay dead until the next click.
    view_.activateWindow();
    if (path.isEmpty()) return;
    const QString reason = saveWords(path, view_.shownLines());
    if (!reason.isEmpty()) {
        message_(QStringLiteral("The words could not be saved to \"%1\": %2.")
                     .arg(QDir::toNativeSeparators(path), reason));
        return;
    }
    lastFolder_ = QFileInfo(path).absolutePath();
}

void ResultContextMenu::setOrder(WordOrder order) {
    if (order == WordOrder::Common && !lexicon_.commonness().ok()) {
        orderAction(order_)->setChecked(true);
        return;
    }
    order_ = order;
    byMeaning_ = false;
    meaning_->setText(meaningItemText({}));
    orderAction(order)->setChecked(true);
    if (order == WordOrder::List) {
        view_.setArrange({});
        return;
    }
    view_.setArrange([order, lexicon = &lexicon_](std::vector<std::string_view>& words) {
        query::sortWords(words, order, [order, lexicon](std::string_view word) {
            return order == WordOrder::Common ? lexicon->levelOf(word) : 0;
        });
    });
}

void ResultContextMenu::setMeaningFiles(meaning::MeaningFiles files) {
    meaningLexicon_ = std::make_unique<meaning::MeaningLexicon>(lexicon_, std::move(files));
}

void ResultContextMenu::askForMeaning() {
    const QString text = askMeaning_(view_.window(), lastMeaning_).trimmed();
    view_.activateWindow();
    // Cancelled, no WordNet, or nothing related: the order in effect stays,
    // and stays checked.
    if (text.isEmpty() || !orderByMeaning(text))
        (byMeaning_ ? meaning_ : orderAction(order_))->setChecked(true);
}

bool ResultContextMenu::orderByMeaning(const QString& text) {
    if (!meaningLexicon_) setMeaningFiles({});
    auto related = meaningLexicon_->related(text.toStdString());
    if (!related) {
        message_(
            QStringLiteral("The words cannot be ordered by meaning: the WordNet database "
                           "cannot be read."));
        return false;
    }
    lastMeaning_ = text;
    ResultListModel::Arrange arrange = closestInMeaning(
        std::make_shared<const meaning::MeaningFilter>(text.toStdString(), std::move(*related)),
        lexicon_);
    // An empty view would look like a search that found nothing: the view
    // keeps its words and their order, and the user is told instead.
    std::vector<std::string_view> shown(view_.lines().begin(), view_.lines().end());
    arrange(shown);
    if (shown.empty() && !view_.lines().empty()) {
        message_(QStringLiteral("None of the words found is related in meaning to "
                                "\u201c%1\u201d.")
                     .arg(text));
        return false;
    }
    byMeaning_ = true;
    meaning_->setText(meaningItemText(text));
    meaning_->setChecked(true);
    view_.setArrange(std::move(arrange));
    return true;
}

}  // namespace lettrix::ui
