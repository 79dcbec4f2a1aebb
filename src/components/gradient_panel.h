#pragma once

#include <vector>

#include <QColor>
#include <QRect>
#include <QWidget>

// A rectangle painted with a linear gradient from one colour towards another, left to right or
// top to bottom, in 256 bands.
class GradientPanel final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor beginColor READ beginColor WRITE setBeginColor)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor)
    Q_PROPERTY(Direction direction READ direction WRITE setDirection)

public:
    enum class Direction { Horizontal, Vertical };
    Q_ENUM(Direction)

    // One filled rectangle of the gradient.
    struct Band {
        QRect rect;
        QColor color;
    };

    explicit GradientPanel(QWidget *parent = nullptr);

    // Each setter repaints, even when the value is the one already set.
    QColor beginColor() const { return beginColor_; }
    void setBeginColor(const QColor &color);
    QColor endColor() const { return endColor_; }
    void setEndColor(const QColor &color);
    Direction direction() const { return direction_; }
    void setDirection(Direction orientation);

    // The rectangles a paint fills at the current size, band 0 first. Bands narrower than a
    // pixel are left out, so a panel under 256 pixels long has one band per pixel.
    std::vector<Band> bands() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void computeSteps();

    // Change of each component from one band to the next: 1/256 of the way to the end colour.
    float redStep_ = 0;
    float greenStep_ = 0;
    float blueStep_ = 0;
    int redBegin_ = 0;
    int greenBegin_ = 0;
    int blueBegin_ = 0;
    QColor beginColor_;
    QColor endColor_;
    Direction direction_ = Direction::Horizontal;
};
