#include "about_dialog.h"

#include <QBitmap>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "components/svg_picture.h"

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
    // Translated in the "AboutDialog" context, so a loaded translation can replace the line.
    return QCoreApplication::translate("AboutDialog",
                                       "Copyright © 2026 The Tessaro developers. All rights reserved.");
}

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutDlg"));
    setWindowTitle(tr("About"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    // Drawn for the screen's pixel density; the logo's background, the colour of its
    // bottom-left pixel, is left transparent.
    QPixmap logo = QPixmap::fromImage(renderSvg(QStringLiteral(":/logo.svg"), QSize(393, 108), devicePixelRatioF()));
    // Skipped when the SVG could not be rendered: a null pixmap has no pixel to take the colour
    // from.
    if (!logo.isNull()) {
        const QImage pixels = logo.toImage();
        // Every pixel of exactly that colour becomes transparent, including any inside the logo
        // itself.
        logo.setMask(QBitmap::fromImage(pixels.createMaskFromColor(pixels.pixel(0, pixels.height() - 1), Qt::MaskInColor)));
    }
    image->setPixmap(logo);

    auto *description = new QLabel(programDescription(), this);
    description->setObjectName(QStringLiteral("lblDescription"));
    auto *versionCaption = new QLabel(tr("Version :"), this);
    auto *version = new QLabel(programVersion(), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    auto *versionRow = new QHBoxLayout;
    versionRow->addWidget(versionCaption);
    versionRow->addWidget(version, 1);
    auto *copyright = new QLabel(programCopyright(), this);
    copyright->setObjectName(QStringLiteral("lblCopyright"));

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // As large as the logo and the words in the font in use.
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->addWidget(image);
    layout->addSpacing(4);
    layout->addWidget(description);
    layout->addLayout(versionRow);
    layout->addWidget(copyright);
    layout->addSpacing(4);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // The dialog takes the layout's size hint and keeps it, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
