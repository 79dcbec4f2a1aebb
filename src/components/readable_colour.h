#pragma once

#include <QColor>
#include <QPalette>

// The contrast of two colours as screen-reading guidelines measure it: 1 for the same
// luminance up to 21 for black on white.
double contrastRatio(const QColor &a, const QColor &b);

// `preferred` when it reads on `background` with at least `ratio`; otherwise the same hue
// made lighter on a dark background or darker on a light one until it does.
QColor readableOn(const QColor &preferred, const QColor &background, double ratio = 4.5);

// The colour that marks what is wrong (a text too long for its item), as it reads on
// `background`: red on a light one, a lighter red on a dark one.
QColor errorColourOn(const QColor &background);

// `base` in the colours of a dark desktop (Adwaita-Dark-like greys, light text, a blue
// highlight): how the program is looked at and tested in the dark.
QPalette darkPalette(QPalette base);
