#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QMimeData;
class QWidget;

namespace drive::ui {

// A file name as the programs keep it: absolute, without "." and ".." parts.
QString AbsolutePath(const QString& name);

// The local files a drag carries, in order, as absolute paths; empty when it carries none.
QStringList DroppedFiles(const QMimeData* data);

// Makes a main window take files dropped on it from the file manager: `open` gets their
// names once the drop is over (opening one may show a modal window, which must not run inside
// the drop). The window's views pass drops on to it (PassDropsToWindow).
class FileDropTarget : public QObject {
public:
    using Open = std::function<void(const QStringList& files)>;

    FileDropTarget(QWidget* window, Open open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    Open open_;
};

// A view of a main window (a text pane, a chart) and its parts no longer take drops
// themselves, so a file dropped on it reaches the window.
void PassDropsToWindow(QWidget* view);

} // namespace drive::ui
