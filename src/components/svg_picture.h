#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A picture drawn from its SVG for a screen of `devicePixelRatio` physical pixels a logical
// one: `logicalSize` in logical pixels, sharp at 150% and 200% instead of scaled up. A null
// image when the file cannot be read.
QImage renderSvg(const QString &path, QSize logicalSize, qreal devicePixelRatio);
