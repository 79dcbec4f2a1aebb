#pragma once

#include <QWidget>

class ShapedWidget;

// The picture shown while the main window is made: borderless, on top, centred, 393 x 108,
// and cut to the outline of the logo. It goes as soon as any dialog of the start-up (an error
// about the file named on the command line, say) is shown, which it would otherwise cover.
class SplashScreen final : public QWidget {
    Q_OBJECT

public:
    SplashScreen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    ShapedWidget *picture_ = nullptr;
};

// Sleeps in a nested event loop for at least `ms` milliseconds: timers, clicks and the link's
// events run meanwhile, and the processor is left alone (the splash's stay after the window
// is there).
void waitWithEvents(double ms);
