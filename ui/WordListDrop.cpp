#include "ui/WordListDrop.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <utility>

namespace lettrix::ui {

WordListDrop::WordListDrop(QWidget& window, Accepting accepting, Load load)
    : QObject(&window), window_(window), accepting_(std::move(accepting)), load_(std::move(load)) {
    // Drags over the labels, buttons and check boxes, which take none
    // themselves, come to the window.
    window.setAcceptDrops(true);
    // The slots take dropped text: the application's filter sees a drag
    // before the control under it does, wherever on the window it is.
    QCoreApplication::instance()->installEventFilter(this);
}

QString WordListDrop::droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) return url.toLocalFile();
    return {};
}

bool WordListDrop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != &window_)
        return false;
    // Enter and move events are drop events too, with the same data.
    auto* drop = static_cast<QDropEvent*>(event);
    const QString file = droppedFile(drop->mimeData());
    if (file.isEmpty()) return false;
    // Only a copy: a source told the file was moved would delete it.
    if (!accepting_() || !(drop->possibleActions() & Qt::CopyAction)) {
        drop->ignore();
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        QTimer::singleShot(0, this, [this, file] {
            if (accepting_()) load_(file);
        });
    }
    return true;
}

}  // namespace lettrix::ui
