#include "common/ui/filedrops.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace drive::ui {

QString AbsolutePath(const QString& name)
{
    return QDir::cleanPath(QFileInfo(name).absoluteFilePath());
}

QStringList DroppedFiles(const QMimeData* data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.append(AbsolutePath(url.toLocalFile()));
    }
    return files;
}

FileDropTarget::FileDropTarget(QWidget* window, Open open)
    : QObject(window)
    , window_(window)
    , open_(std::move(open))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (DroppedFiles(drag->mimeData()).isEmpty())
            drag->ignore();
        else
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = DroppedFiles(drop->mimeData());
        if (files.isEmpty())
            return true;
        drop->acceptProposedAction();
        QTimer::singleShot(0, this, [this, files] { open_(files); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

void PassDropsToWindow(QWidget* view)
{
    view->setAcceptDrops(false);
    for (QWidget* part : view->findChildren<QWidget*>())
        part->setAcceptDrops(false);
}

} // namespace drive::ui
