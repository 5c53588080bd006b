/*
 * Helpers for tests of a main window's recent-files menu, its files named at start and files
 * dropped on it. RecentItems opens the menu by its signal and reads the shown items.
 * AddFilesNamedAtStart fills a data table with one file per kind. DropFiles sends the enter and
 * drop events a file manager would.
 */
#include "tests/support/ui/desktop.h"

#include "tests/support/ui/testfiles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QWidget>

namespace uitest {

QStringList RecentItems(QWidget& main)
{
    QStringList shown;
    auto* menu = main.findChild<QMenu*>(QStringLiteral("RecentFilesMenu"));
    if (!menu)
        return { QStringLiteral("no recent files menu") };
    // Emitting aboutToShow runs whatever fills the menu on opening, so the items read below are
    // current.
    emit menu->aboutToShow();
    for (int k = 1; k <= 8; ++k) {
        QAction* item = menu->findChild<QAction*>(QStringLiteral("RecentFile%1").arg(k));
        // Missing or hidden items are skipped, and the list keeps their number order.
        if (item && item->isVisible())
            shown.append(item->data().toString());
    }
    return shown;
}

QAction* RecentItem(QWidget& main, const QString& name)
{
    auto* menu = main.findChild<QMenu*>(QStringLiteral("RecentFilesMenu"));
    return menu ? menu->findChild<QAction*>(name) : nullptr;
}

void AddFilesNamedAtStart(const char* diagram, const char* motor, const char* missing, const char* other)
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("recent");
    QTest::newRow("load diagram into the editor grid and the main window's chart")
        << DataFile(diagram) << "diagram" << true;
    QTest::newRow("motor data into the motor window to accept") << DataFile(motor) << "motor" << true;
    // The file sits in a subfolder of the temporary folder, so loading it fails on the absent
    // folder.
    QTest::newRow("unreadable file: the load's own message")
        << QDir::temp().filePath(QStringLiteral("no-such-folder/") + QString::fromUtf8(missing)) << "missing"
        << false;
    QTest::newRow("the other program's motor file: not a file of this program")
        << DataFile(other) << "other" << false;
}

bool DropFiles(QWidget& window, const QList<QUrl>& files, QPoint point)
{
    QMimeData data;
    data.setUrls(files);
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    // A widget that refuses the drag never gets the drop, just as with a real drag.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    return drop.isAccepted();
}

QStringList PartsTakingDrops(QWidget& window)
{
    QStringList parts;
    for (QWidget* part : window.findChildren<QWidget*>()) {
        // Parts of dialogs and other child windows belong to their own window and are left out.
        if (part->window() == &window && part->acceptDrops())
            parts.append(part->objectName() + u' ' + QString::fromLatin1(part->metaObject()->className()));
    }
    return parts;
}

} // namespace uitest
