/*
 * Checks that an icon or pixmap draws something, and returns a short reason text, or an empty text
 * when the picture passes.
 */
#include "tests/support/ui/pictures.h"

#include <QImage>

namespace uitest {
namespace {

// The pixels that are not wholly transparent.
int DrawnPixels(const QImage& image)
{
    // Converting first lets qAlpha read the alpha of images in any format.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int drawn = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x)
            drawn += qAlpha(argb.pixel(x, y)) > 0 ? 1 : 0;
    }
    return drawn;
}

} // namespace

QString IconProblem(const QIcon& icon, int size)
{
    if (icon.isNull())
        return QStringLiteral("no icon");
    const QPixmap pixmap = icon.pixmap(size, size);
    if (pixmap.isNull())
        return QStringLiteral("no picture at %1 px").arg(size);
    if (DrawnPixels(pixmap.toImage()) == 0)
        return QStringLiteral("nothing drawn at %1 px").arg(size);
    return {};
}

QString PictureProblem(const QPixmap& pixmap, int width, int height)
{
    // The size is compared in device-independent pixels, so a 48 × 48 picture at ratio 2 passes;
    // the message reports device pixels (96 × 96).
    if (pixmap.deviceIndependentSize().toSize() != QSize(width, height))
        return QStringLiteral("%1 × %2 px").arg(pixmap.width()).arg(pixmap.height());
    if (DrawnPixels(pixmap.toImage()) == 0)
        return QStringLiteral("nothing drawn");
    return {};
}

} // namespace uitest
