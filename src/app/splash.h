#pragma once

#include <QWidget>

// The picture shown while the main window is made: borderless, on top, centred, 393 x 108.
class TSplash final : public QWidget {
    Q_OBJECT

public:
    TSplash();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
};
