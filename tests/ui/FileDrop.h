#pragma once

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <memory>

// A drag from another program, as the platform delivers it to a window.

struct DragAnswer {
    bool enterAccepted = false;
    bool dropAccepted = false;
};

// The events of a drag from another program that ends over `target`, then
// the program's own events, so that a drop that was taken is loaded.
inline DragAnswer dragAndDrop(QWidget* target, const QMimeData& data,
                              Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction) {
    const QPoint at = target->rect().center();
    DragAnswer answer;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    answer.enterAccepted = enter.isAccepted();
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    answer.dropAccepted = drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    QCoreApplication::processEvents();
    return answer;
}

inline std::unique_ptr<QMimeData> filesData(const QStringList& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << (path.contains("://") ? QUrl(path) : QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
}
