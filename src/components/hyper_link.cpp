/*
 * Shows a clickable, underlined label whose text colour tracks its state. A left-button release
 * inside the label calls click(), which either runs onClick or builds the address with composeUrl
 * and hands it to the opener. In both cases the link is then marked followed and drawn in
 * followedColor_. Entering the label saves the current colour in normalColor_ and shows
 * linkColor_, and leaving restores it. Links that ignore the mouse, or have been followed, skip
 * that. Owners call finishSetup once their properties are set.
 */
#include "components/hyper_link.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QFont>
#include <QMouseEvent>
#include <QPalette>
#include <QUrl>

namespace {

QString prefixOf(HyperLink::UrlType type)
{
    using enum HyperLink::UrlType;
    switch (type) {
    case File: return QStringLiteral("file://");
    case Ftp: return QStringLiteral("ftp://");
    case Gopher: return QStringLiteral("gopher://");
    case Http: return QStringLiteral("http://");
    case Https: return QStringLiteral("https://");
    case Mailto: return QStringLiteral("mailto:");
    case News: return QStringLiteral("news:");
    case Telnet: return QStringLiteral("telnet:");
    case Wais: return QStringLiteral("wais:");
    }
    return {};
}

}  // namespace

// Only Mailto uses the subject. For example, Mailto with "a@b" and "Hi you" gives
// "mailto:a@b?subject=Hi%20you".
QString composeUrl(HyperLink::UrlType type, const QString &address, const QString &subject)
{
    QString url = prefixOf(type) + address;
    // Encoded, so that a space, '&' or '#' in the subject cannot end the address early.
    if (type == HyperLink::UrlType::Mailto && !subject.isEmpty())
        url += QStringLiteral("?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject));
    return url;
}

HyperLink::HyperLink(QWidget *parent)
    : QLabel(parent)
    , opener_(&QDesktopServices::openUrl)
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setAutoFillBackground(false);
    setFontColor(QColor(0, 128, 0));
    // Captured here so that a leave before any enter restores the green just set.
    normalColor_ = fontColor();
}

void HyperLink::setClicked(bool clicked)
{
    // Setting the same value again changes no colour; setting true only marks the link and keeps
    // its colour.
    if (clicked == clicked_)
        return;
    clicked_ = clicked;
    if (!clicked)
        setFontColor(normalColor_);
}

QColor HyperLink::fontColor() const
{
    return palette().color(foregroundRole());
}

void HyperLink::setFontColor(const QColor &color)
{
    QPalette coloured = palette();
    coloured.setColor(foregroundRole(), color);
    setPalette(coloured);
}

void HyperLink::finishSetup()
{
    if (mouseSensitive_) {
        normalColor_ = fontColor();
    } else {
        // From here on, enter and leave return early for this link, so linkColor_ stays.
        normalColor_ = linkColor_;
        setFontColor(linkColor_);
    }
}

bool HyperLink::openAddress() const
{
    if (urlAddress_.isEmpty() || !opener_)
        return false;
    return opener_(QUrl(composeUrl(urlType_, urlAddress_, subject_), QUrl::TolerantMode));
}

void HyperLink::click()
{
    // Even with onClick set, the link still counts as followed and turns followedColor_.
    if (onClick) {
        onClick(this);
    } else if (!openAddress()) {
        // Not followed: the link keeps its colour, and whoever shows it tells the user.
        if (!urlAddress_.isEmpty())
            Q_EMIT openFailed(composeUrl(urlType_, urlAddress_, subject_));
        return;
    }
    clicked_ = true;
    setFontColor(followedColor_);
}

void HyperLink::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    // A followed link keeps followedColor_ while hovered.
    if (!mouseSensitive_ || clicked_)
        return;
    // Saved afresh on each enter, so a colour set in between is what leave brings back.
    normalColor_ = fontColor();
    setFontColor(linkColor_);
}

void HyperLink::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    if (!mouseSensitive_ || clicked_)
        return;
    setFontColor(normalColor_);
}

void HyperLink::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    // Taken, so that the release comes back here and not to the widget below.
    if (event->button() == Qt::LeftButton)
        event->accept();
}

void HyperLink::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    event->accept();
    // Letting go outside the link is the usual way to change one's mind.
    if (rect().contains(event->position().toPoint()))
        click();
}
