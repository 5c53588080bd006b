#pragma once

// The programs' pictures are SVG files in their Qt resources (acdrive/ui/pictures,
// dcdrive/ui/pictures); a tool button or window icon is the file itself (QIcon draws it at the
// size it is shown), a picture of fixed size is drawn once here.

#include <QPixmap>
#include <QSize>
#include <QString>

namespace drive::ui {

// The resource path of the program's picture `name`.svg: the prefix /pictures of its .qrc.
QString PictureFile(const char* name);

// The SVG picture `resource` drawn at `size` logical pixels, sharp on the screen's pixel ratio.
QPixmap RenderPicture(const QString& resource, const QSize& size);

} // namespace drive::ui
