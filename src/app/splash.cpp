#include "splash.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include "components/bm_shaped_form.h"

TSplash::TSplash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Splash"));
    setFixedSize(393, 108);
    picture_ = new TBMShapedForm(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->SetCenter(true);
    picture_->SetTransparent(true);
    picture_->SetMoveable(false);
    picture_->SetPicture(QImage(QStringLiteral(":/logo.svg")).convertToFormat(QImage::Format_ARGB32));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}
