/*
 * Saves screenshots of windows as PNG files in a folder made at construction, and reports each
 * file that cannot be written on the standard error.
 */
#include "common/ui/tour/tourpictures.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

namespace drive::ui {

TourPictures::TourPictures(const QString& folder, const char* prefix)
    : folder_(folder)
    , prefix_(prefix)
{
    // mkpath also makes missing parent folders. Its result is not checked; a folder that could not
    // be made shows up as failed saves.
    QDir().mkpath(folder_);
}

void TourPictures::Save(QWidget* window, const QString& name) const
{
    // Lets the window lay itself out and paint.
    for (int k = 0; k < 10; ++k)
        QApplication::processEvents();
    // The name "main" gives <folder>/main.png.
    const QString path = QDir(folder_).filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path, "PNG"))
        std::fprintf(stderr, "%s: cannot write %s\n", prefix_, qPrintable(path));
}

} // namespace drive::ui
