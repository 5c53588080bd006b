#pragma once

// Checks of the programs' pictures (SVG files in their resources) as a window shows them.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace uitest {

// Why the icon does not draw a picture at `size` pixels (it is empty or wholly transparent), or
// an empty text when it does.
QString IconProblem(const QIcon& icon, int size);

// Why the pixmap is not a picture of `width` × `height` pixels with something drawn in it, or an
// empty text when it is.
QString PictureProblem(const QPixmap& pixmap, int width, int height);

} // namespace uitest
