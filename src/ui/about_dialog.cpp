#include "about_dialog.h"

#include <algorithm>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QBitmap>

QString programDescription()
{
    return QStringLiteral("Tessaro");
}

QString programVersion()
{
    return QStringLiteral(TESSARO_VERSION);
}

QString programCopyright()
{
    return QStringLiteral("Copyright \u00a9 2026 The Tessaro developers. All rights reserved.");
}

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutDlg"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(410, 203);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    // The logo's background, the colour of its bottom-left pixel, is left transparent.
    QPixmap logo(QStringLiteral(":/logo.svg"));
    if (!logo.isNull()) {
        const QColor background = logo.toImage().pixelColor(0, logo.height() - 1);
        logo.setMask(logo.createMaskFromColor(background, Qt::MaskInColor));
    }
    image->setPixmap(logo);
    image->setGeometry(8, 8, 393, 108);

    auto *description = new QLabel(programDescription(), this);
    description->setObjectName(QStringLiteral("lblDescription"));
    description->move(8, 120);
    auto *versionCaption = new QLabel(QStringLiteral("Version :"), this);
    versionCaption->move(8, 136);
    auto *version = new QLabel(programVersion(), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    // Where the dialog's font is wider than designed, the number still follows its caption.
    version->move(std::max(56, versionCaption->x() + versionCaption->sizeHint().width() + 4), 136);
    auto *copyright = new QLabel(programCopyright(), this);
    copyright->setObjectName(QStringLiteral("lblCopyright"));
    copyright->move(8, 152);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(167, 168, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
