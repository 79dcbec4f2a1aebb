#pragma once

#include <vector>

#include <QColor>
#include <QRect>
#include <QWidget>

// A rectangle painted with a linear gradient from one colour towards another, left to right or
// top to bottom, in 256 bands.
class TGradientPanel final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor ColorBegin READ ColorBegin WRITE SetBeginColor)
    Q_PROPERTY(QColor ColorEnd READ ColorEnd WRITE SetEndColor)
    Q_PROPERTY(TGradientOrientation Orientation READ Orientation WRITE SetOrientation)

public:
    enum class TGradientOrientation { goHorizontal, goVertical };
    Q_ENUM(TGradientOrientation)

    // One filled rectangle of the gradient.
    struct TBand {
        QRect rect;
        QColor color;
    };

    explicit TGradientPanel(QWidget *parent = nullptr);

    // Each setter repaints, even when the value is the one already set.
    QColor ColorBegin() const { return FColorBegin; }
    void SetBeginColor(const QColor &color);
    QColor ColorEnd() const { return FColorEnd; }
    void SetEndColor(const QColor &color);
    TGradientOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TGradientOrientation orientation);

    // The rectangles a paint fills at the current size, band 0 first. Bands narrower than a
    // pixel are left out, so a panel under 256 pixels long has one band per pixel.
    std::vector<TBand> Bands() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void ComputeSteps();

    // Change of each component from one band to the next: 1/256 of the way to the end colour.
    float FRedStep = 0;
    float FGreenStep = 0;
    float FBlueStep = 0;
    int FRedBegin = 0;
    int FGreenBegin = 0;
    int FBlueBegin = 0;
    QColor FColorBegin;
    QColor FColorEnd;
    TGradientOrientation FOrientation = TGradientOrientation::goHorizontal;
};
