#include "components/gradient_panel.h"

#include <QPainter>

namespace {

constexpr int kBands = 256;
constexpr double kOneBand = 1.0 / kBands;

// Truncated toward zero, then kept to its low eight bits.
int componentOf(int band, float step, int begin)
{
    return static_cast<int>(band * static_cast<double>(step) + begin) & 0xFF;
}

// Where band `band` starts along a side whose bands are `bandLength` long.
int edgeOf(int band, float bandLength)
{
    return static_cast<int>(band * static_cast<double>(bandLength));
}

}  // namespace

GradientPanel::GradientPanel(QWidget *parent)
    : QWidget(parent)
{
    resize(65, 65);
    // Begin first: the steps are worked out against whatever end colour is set.
    setBeginColor(QColor(255, 255, 255));
    setEndColor(QColor(255, 255, 0));
}

void GradientPanel::setBeginColor(const QColor &color)
{
    beginColor_ = color;
    redBegin_ = color.red();
    greenBegin_ = color.green();
    blueBegin_ = color.blue();
    computeSteps();
    update();
}

void GradientPanel::setEndColor(const QColor &color)
{
    endColor_ = color;
    computeSteps();
    update();
}

void GradientPanel::setDirection(Direction orientation)
{
    direction_ = orientation;
    update();
}

void GradientPanel::computeSteps()
{
    redStep_ = static_cast<float>((endColor_.red() - redBegin_) * kOneBand);
    greenStep_ = static_cast<float>((endColor_.green() - greenBegin_) * kOneBand);
    blueStep_ = static_cast<float>((endColor_.blue() - blueBegin_) * kOneBand);
}

std::vector<GradientPanel::Band> GradientPanel::bands() const
{
    const bool horizontal = direction_ == Direction::Horizontal;
    const float bandLength = static_cast<float>((horizontal ? width() : height()) * kOneBand);
    // One pixel past the panel on the other side too; painting clips it.
    const int across = (horizontal ? height() : width()) + 1;

    std::vector<Band> bands;
    for (int band = 0; band < kBands; ++band) {
        const int start = edgeOf(band, bandLength);
        const int end = edgeOf(band + 1, bandLength);
        if (start == end)
            continue;
        const QRect rect = horizontal ? QRect(start, 0, end - start, across) : QRect(0, start, across, end - start);
        const QColor color(componentOf(band, redStep_, redBegin_), componentOf(band, greenStep_, greenBegin_),
                           componentOf(band, blueStep_, blueBegin_));
        bands.push_back({rect, color});
    }
    return bands;
}

void GradientPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const Band &band : bands())
        painter.fillRect(band.rect, band.color);
}
