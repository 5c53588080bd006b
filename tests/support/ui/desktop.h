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

// The rows of a table of files named on the command line at start, one of each kind (columns
// "file", "kind", "recent"): the program's load diagram and motor file of tests/data ("diagram",
// "motor") open as their load commands would and join the recent files; `missing`, a name in a
// folder that is not there ("missing"), and the other program's motor file ("other") end in a
// message and stay off them.
void AddFilesNamedAtStart(const char* diagram, const char* motor, const char* missing, const char* other);

// Drops `files` on the window at `point` as the file manager does; whether it took them.
bool DropFiles(QWidget& window, const QList<QUrl>& files, QPoint point = QPoint(200, 200));
// The parts of the window itself (not of its child windows) that take a drop for themselves,
// each by its object and class name: a file dropped anywhere else reaches the window.
QStringList PartsTakingDrops(QWidget& window);

} // namespace uitest
