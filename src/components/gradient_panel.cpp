#include "components/gradient_panel.h"

#include <QPainter>

namespace {

constexpr int kBands = 256;
constexpr double kOneBand = 1.0 / kBands;

// Truncated toward zero, then kept to its low eight bits.
int ComponentOf(int band, float step, int begin)
{
    return static_cast<int>(band * static_cast<double>(step) + begin) & 0xFF;
}

// Where band `band` starts along a side whose bands are `bandLength` long.
int EdgeOf(int band, float bandLength)
{
    return static_cast<int>(band * static_cast<double>(bandLength));
}

}  // namespace

TGradientPanel::TGradientPanel(QWidget *parent)
    : QWidget(parent)
{
    resize(65, 65);
    // Begin first: the steps are worked out against whatever end colour is set.
    SetBeginColor(QColor(255, 255, 255));
    SetEndColor(QColor(255, 255, 0));
}

void TGradientPanel::SetBeginColor(const QColor &color)
{
    FColorBegin = color;
    FRedBegin = color.red();
    FGreenBegin = color.green();
    FBlueBegin = color.blue();
    ComputeSteps();
    update();
}

void TGradientPanel::SetEndColor(const QColor &color)
{
    FColorEnd = color;
    ComputeSteps();
    update();
}

void TGradientPanel::SetOrientation(TGradientOrientation orientation)
{
    FOrientation = orientation;
    update();
}

void TGradientPanel::ComputeSteps()
{
    FRedStep = static_cast<float>((FColorEnd.red() - FRedBegin) * kOneBand);
    FGreenStep = static_cast<float>((FColorEnd.green() - FGreenBegin) * kOneBand);
    FBlueStep = static_cast<float>((FColorEnd.blue() - FBlueBegin) * kOneBand);
}

std::vector<TGradientPanel::TBand> TGradientPanel::Bands() const
{
    const bool horizontal = FOrientation == TGradientOrientation::goHorizontal;
    const float bandLength = static_cast<float>((horizontal ? width() : height()) * kOneBand);
    // One pixel past the panel on the other side too; painting clips it.
    const int across = (horizontal ? height() : width()) + 1;

    std::vector<TBand> bands;
    for (int band = 0; band < kBands; ++band) {
        const int start = EdgeOf(band, bandLength);
        const int end = EdgeOf(band + 1, bandLength);
        if (start == end)
            continue;
        const QRect rect = horizontal ? QRect(start, 0, end - start, across) : QRect(0, start, across, end - start);
        const QColor color(ComponentOf(band, FRedStep, FRedBegin), ComponentOf(band, FGreenStep, FGreenBegin),
                           ComponentOf(band, FBlueStep, FBlueBegin));
        bands.push_back({rect, color});
    }
    return bands;
}

void TGradientPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const TBand &band : Bands())
        painter.fillRect(band.rect, band.color);
}
