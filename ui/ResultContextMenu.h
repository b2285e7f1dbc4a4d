#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "WordOrder.h"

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

    ResultContextMenu(ResultListView& view, lexicon::Lexicon& lexicon, ShowMessage showMessage);

    // Tests answer for the file dialog.
    void setFileChooser(ChooseFile choose) { choose_ = std::move(choose); }

    QMenu* menu() const { return menu_; }
    QAction* copyAction() const { return copy_; }
    QAction* selectAllAction() const { return selectAll_; }
    QAction* saveAsAction() const { return saveAs_; }
    QAction* orderAction(query::WordOrder order) const;
    query::WordOrder order() const { return order_; }

    void copy();
    void saveAs();
    void setOrder(query::WordOrder order);

  private:
    void buildActions();
    QMenu* buildOrderMenu();
    void popUp(const QPoint& at);
    void updateContentActions();
    void updateCommonAvailability();

    ResultListView& view_;
    lexicon::Lexicon& lexicon_;
    ShowMessage message_;
    ChooseFile choose_;
    QString lastFolder_;
    query::WordOrder order_ = query::WordOrder::List;
    QMenu* menu_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* selectAll_ = nullptr;
    QAction* saveAs_ = nullptr;
    QActionGroup* orders_ = nullptr;
};

}  // namespace lettrix::ui
