#include "splash.h"

#include <QGuiApplication>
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
