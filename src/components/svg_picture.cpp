/*
 * Reads the image at its logical size times the screen ratio, a non-positive ratio counting as 1,
 * then tags it with that ratio and converts it to ARGB32.
 */
#include "svg_picture.h"

#include <QImageReader>

QImage renderSvg(const QString &path, QSize logicalSize, qreal devicePixelRatio)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QImageReader reader(path);
    reader.setScaledSize((QSizeF(logicalSize) * ratio).toSize());
    QImage picture = reader.read();
    if (picture.isNull())
        return {};
    picture.setDevicePixelRatio(ratio);
    return picture.convertToFormat(QImage::Format_ARGB32);
}
