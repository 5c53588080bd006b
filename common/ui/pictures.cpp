/*
 * Maps a picture name to its resource path and renders an SVG resource into a pixmap sized for the
 * application's device pixel ratio.
 */
#include "common/ui/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace drive::ui {

QString PictureFile(const char* name)
{
    // "fan" gives ":/pictures/fan.svg".
    return QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name));
}

QPixmap RenderPicture(const QString& resource, const QSize& size)
{
    // Without an application object the ratio is 1. At ratio 2, a 32×32 size makes a 64×64 pixmap
    // that still reports 32×32 logical pixels.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // The pixmap starts uninitialised, so it is cleared first and what the SVG leaves unpainted
    // stays see-through.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace drive::ui
