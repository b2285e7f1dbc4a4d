#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QMimeData;
class QWidget;

namespace lettrix::ui {

// Lets a word list be dropped anywhere on a window, its letter slots
// included. Only a drag that carries a local file is taken; every other
// drag (text dragged into a slot, a web address) goes on as before. The file
// is loaded just after the drop has been answered, so that a message about
// it never keeps the program the file came from waiting.
class WordListDrop : public QObject {
    Q_OBJECT

  public:
    // Whether a drop would be taken now (not during a run).
    using Accepting = std::function<bool()>;
    using Load = std::function<void(const QString& path)>;

    // Watches the drags over `window`, whose child it becomes.
    WordListDrop(QWidget& window, Accepting accepting, Load load);

    // The local file a drag carries: the first of them when it carries
    // several; empty when it carries none.
    static QString droppedFile(const QMimeData* data);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& window_;
    Accepting accepting_;
    Load load_;
};

}  // namespace lettrix::ui
