/*
 * Computes how a colour's luminance contrasts with another's and uses that to pick readable
 * colours. readableOn first checks the preferred colour with contrastRatio. If that falls short,
 * it shifts the colour's lightness in steps and keeps its hue. errorColourOn runs a fixed red
 * through readableOn at the default ratio of 4.5. darkPalette is a separate fixed set of colours.
 */
#include "readable_colour.h"

#include <algorithm>
#include <cmath>

namespace {

double channel(double value)
{
    // Turns a gamma-coded 0..1 channel into linear light: straight division below the knee, a
    // power curve above it. For example, 0.5 gives about 0.214.
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Putting the lighter over the darker makes the argument order irrelevant. White on black
    // gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &preferred, const QColor &background, double ratio)
{
    if (contrastRatio(preferred, background) >= ratio)
        return preferred;
    // A background under 0.18 luminance counts as dark. On it the colour is lightened; on any
    // other it is darkened.
    const bool darkBackground = luminance(background) < 0.18;
    QColor colour = preferred.toHsl();
    // Steps of lightness towards white or black keep the hue; black and white end the search.
    for (int step = 0; step < 100 && contrastRatio(colour, background) < ratio; ++step) {
        // Each step moves 0.02, so 50 steps cross the whole range. Where even black or white
        // misses the ratio, the loop runs its 100 steps and returns that end.
        const float lightness = colour.lightnessF() + (darkBackground ? 0.02f : -0.02f);
        colour.setHslF(colour.hslHueF(), colour.hslSaturationF(), std::clamp(lightness, 0.0f, 1.0f));
    }
    return colour.toRgb();
}

QPalette darkPalette(QPalette base)
{
    // Only these roles are overridden; every other role keeps the value of `base`.
    base.setColor(QPalette::Window, QColor(45, 45, 45));
    base.setColor(QPalette::WindowText, QColor(230, 230, 230));
    base.setColor(QPalette::Base, QColor(30, 30, 30));
    base.setColor(QPalette::AlternateBase, QColor(40, 40, 40));
    base.setColor(QPalette::Text, QColor(230, 230, 230));
    base.setColor(QPalette::Button, QColor(55, 55, 55));
    base.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    base.setColor(QPalette::Highlight, QColor(53, 132, 228));
    base.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    base.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    base.setColor(QPalette::Link, QColor(120, 170, 255));
    return base;
}

QColor errorColourOn(const QColor &background)
{
    return readableOn(QColor(192, 0, 0), background);
}
