#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "meaning/MeaningLexicon.h"

#include "query/WordOrder.h"

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace lettrix::lexicon {
class Lexicon;
}

namespace lettrix::ui {

class ResultListView;

// The results view's context menu (right click, or the Menu key) and its
// shortcuts: Copy and Select All while the view has the focus, Save As…
// anywhere in the window while the view holds words, and Order. The order changes only what the
// view shows, never the run's own results, and lasts for the session, kept nowhere.
class ResultContextMenu : public QObject {
    Q_OBJECT
  public:
    // Asks where to save, proposing `proposal`; an empty answer cancels.
    using ChooseFile = std::function<QString(QWidget* parent, const QString& proposal)>;
    using ShowMessage = std::function<void(const QString& text)>;
    // Asks for one line of text, proposing `proposal`; an empty answer cancels.
    using AskText = std::function<QString(QWidget* parent, const QString& proposal)>;

    ResultContextMenu(ResultListView& view, lexicon::Lexicon& lexicon, ShowMessage showMessage);

    // Tests answer for the file dialog.
    void setFileChooser(ChooseFile choose) { choose_ = std::move(choose); }
    // Tests answer for the meaning dialog.
    void setMeaningAsker(AskText ask) { askMeaning_ = std::move(ask); }
    // The files made from WordNet for the search by meaning, installed
    // beside the program.
    void setMeaningFiles(meaning::MeaningFiles files);

    QMenu* menu() const { return menu_; }
    QAction* copyAction() const { return copy_; }
    QAction* selectAllAction() const { return selectAll_; }
    QAction* saveAsAction() const { return saveAs_; }
    QAction* orderAction(query::WordOrder order) const;
    query::WordOrder order() const { return order_; }
    // Order > Closest in meaning to…: checked, and naming the text, while
    // the view shows only the words related to a meaning.
    QAction* meaningAction() const { return meaning_; }

    void copy();
    void saveAs();
    void setOrder(query::WordOrder order);
    // Shows only the words related to `text`, closest first, and names the
    // text in the menu item. False, after a message, with nothing changed,
    // when WordNet cannot be read or none of the words in the view is
    // related to the text.
    bool orderByMeaning(const QString& text);

  private:
    void buildActions();
    QMenu* buildOrderMenu();
    void popUp(const QPoint& at);
    void updateContentActions();
    void updateCommonAvailability();
    void askForMeaning();

    ResultListView& view_;
    lexicon::Lexicon& lexicon_;
    ShowMessage message_;
    ChooseFile choose_;
    AskText askMeaning_;
    std::unique_ptr<meaning::MeaningLexicon> meaningLexicon_;
    QString lastMeaning_;     // proposed again; kept only for the session
    bool byMeaning_ = false;  // the view shows the words closest to lastMeaning_
    QString lastFolder_;
    query::WordOrder order_ = query::WordOrder::List;
    QMenu* menu_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* selectAll_ = nullptr;
    QAction* saveAs_ = nullptr;
    QActionGroup* orders_ = nullptr;
    QAction* meaning_ = nullptr;
};

}  // namespace lettrix::ui
