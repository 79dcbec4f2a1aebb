#include "splash.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include "components/shaped_widget.h"

SplashScreen::SplashScreen()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Splash"));
    setFixedSize(393, 108);
    picture_ = new ShapedWidget(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setCenter(true);
    picture_->setTransparent(true);
    picture_->setMoveable(false);
    picture_->setPicture(QImage(QStringLiteral(":/logo.svg")).convertToFormat(QImage::Format_ARGB32));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}
