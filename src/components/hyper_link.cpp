#include "components/hyper_link.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QFont>
#include <QMouseEvent>
#include <QPalette>
#include <QUrl>

namespace {

QString PrefixOf(THyperLink::TURLType type)
{
    using enum THyperLink::TURLType;
    switch (type) {
    case utFile: return QStringLiteral("file://");
    case utFtp: return QStringLiteral("ftp://");
    case utGopher: return QStringLiteral("gopher://");
    case utHttp: return QStringLiteral("http://");
    case utHttps: return QStringLiteral("https://");
    case utMailto: return QStringLiteral("mailto:");
    case utNews: return QStringLiteral("news:");
    case utTelnet: return QStringLiteral("telnet:");
    case utWais: return QStringLiteral("wais:");
    }
    return {};
}

}  // namespace

QString ComposeURL(THyperLink::TURLType type, const QString &address, const QString &subject)
{
    QString url = PrefixOf(type) + address;
    // Encoded, so that a space, '&' or '#' in the subject cannot end the address early.
    if (type == THyperLink::TURLType::utMailto && !subject.isEmpty())
        url += QStringLiteral("?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject));
    return url;
}

THyperLink::THyperLink(QWidget *parent)
    : QLabel(parent)
    , opener_(&QDesktopServices::openUrl)
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setAutoFillBackground(false);
    SetFontColor(QColor(0, 128, 0));
    FNormalColor = FontColor();
}

void THyperLink::SetIsClicked(bool clicked)
{
    if (clicked == FIsClicked)
        return;
    FIsClicked = clicked;
    if (!clicked)
        SetFontColor(FNormalColor);
}

QColor THyperLink::FontColor() const
{
    return palette().color(foregroundRole());
}

void THyperLink::SetFontColor(const QColor &color)
{
    QPalette coloured = palette();
    coloured.setColor(foregroundRole(), color);
    setPalette(coloured);
}

void THyperLink::Loaded()
{
    if (FMouseSensitive) {
        FNormalColor = FontColor();
    } else {
        FNormalColor = FLinkColor;
        SetFontColor(FLinkColor);
    }
}

bool THyperLink::Execute() const
{
    if (FURLAddress.isEmpty() || !opener_)
        return false;
    return opener_(QUrl(ComposeURL(FURLType, FURLAddress, FSubject), QUrl::TolerantMode));
}

void THyperLink::Click()
{
    if (OnClick)
        OnClick(this);
    else
        Execute();
    FIsClicked = true;
    SetFontColor(FFollowedColor);
}

void THyperLink::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    if (!FMouseSensitive || FIsClicked)
        return;
    FNormalColor = FontColor();
    SetFontColor(FLinkColor);
}

void THyperLink::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    if (!FMouseSensitive || FIsClicked)
        return;
    SetFontColor(FNormalColor);
}

void THyperLink::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    // Taken, so that the release comes back here and not to the widget below.
    if (event->button() == Qt::LeftButton)
        event->accept();
}

void THyperLink::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    event->accept();
    // Letting go outside the link is the usual way to change one's mind.
    if (rect().contains(event->position().toPoint()))
        Click();
}
