#pragma once

#include <QWidget>

class ShapedWidget;

// The picture shown while the main window is made: borderless, on top, centred, 393 x 108,
// and cut to the outline of the logo.
class SplashScreen final : public QWidget {
    Q_OBJECT

public:
    SplashScreen();

private:
    ShapedWidget *picture_ = nullptr;
};
