#pragma once

// Checks of a main window as the desktop reaches it, alike in both programs: the files of its
// "Недавние файлы" menu and files dropped on it from the file manager.

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>

class QAction;
class QWidget;

namespace uitest {

// The files of the recent-file items (RecentFile1 .. RecentFile8 of the menu RecentFilesMenu)
// that are shown when the menu opens, in order.
QStringList RecentItems(QWidget& main);
// The item `name` of the recent-files menu (nullptr when there is none).
QAction* RecentItem(QWidget& main, const QString& name);

// Drops `files` on the window at `point` as the file manager does; whether it took them.
bool DropFiles(QWidget& window, const QList<QUrl>& files, QPoint point = QPoint(200, 200));
// The parts of the window itself (not of its child windows) that take a drop for themselves,
// each by its object and class name: a file dropped anywhere else reaches the window.
QStringList PartsTakingDrops(QWidget& window);

} // namespace uitest
