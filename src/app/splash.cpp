#include "splash.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QDialog>
#include <QImage>
#include <QScreen>

#include "components/shaped_widget.h"
#include "components/svg_picture.h"

SplashScreen::SplashScreen()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Splash"));
    // Where the window system cannot cut a window to a shape (Wayland), the outline is drawn
    // on a transparent window instead.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(393, 108);
    picture_ = new ShapedWidget(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setCenter(true);
    picture_->setTransparent(true);
    picture_->setMoveable(false);
    picture_->setPicture(renderSvg(QStringLiteral(":/logo.svg"), size(), devicePixelRatioF()));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void SplashScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    qApp->installEventFilter(this);
}

void SplashScreen::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

bool SplashScreen::eventFilter(QObject *watched, QEvent *event)
{
    // A message box waits for the user, whom the splash, on top of everything, would keep from
    // seeing or answering it.
    if (event->type() == QEvent::Show && qobject_cast<QDialog *>(watched))
        close();
    return QWidget::eventFilter(watched, event);
}

void waitWithEvents(double ms)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (double left = ms; left > 0; left = ms - static_cast<double>(clock.nsecsElapsed()) / 1e6) {
        timer.start(std::max(1, static_cast<int>(std::ceil(left))));
        loop.exec();
    }
}
