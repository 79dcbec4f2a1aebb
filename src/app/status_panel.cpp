#include "status_panel.h"

#include <cmath>

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int kPadding = 3;  // between the frame and the text, on each side

} // namespace

StatusPanel::StatusPanel(QWidget *parent)
    : QLabel(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
}

void StatusPanel::setPanelText(const QString &text)
{
    setText(text);
    updateToolTip();
}

void StatusPanel::setFixedToolTip(const QString &tip)
{
    fixedToolTip_ = tip;
    updateToolTip();
}

// Widths in fractions of a pixel, rounded up, as eliding measures them.
int StatusPanel::textWidth(const QString &text) const
{
    return static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text)));
}

bool StatusPanel::showsAll() const
{
    return textWidth(text()) <= contentsRect().width() - 2 * kPadding;
}

int StatusPanel::widthFor(const QString &text) const
{
    return textWidth(text) + 2 * kPadding + 2 * frameWidth();
}

QSize StatusPanel::sizeHint() const
{
    return {widthFor(QString()), QLabel::sizeHint().height()};
}

void StatusPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);  // the sunken frame; the text is ours
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(kPadding, 0, -kPadding, 0);
    const QString shown = showsAll() ? text() : fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), shown,
                          foregroundRole());
}

void StatusPanel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateToolTip();
}

bool StatusPanel::event(QEvent *event)
{
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::FontChange)
        updateToolTip();
    return handled;
}

void StatusPanel::updateToolTip()
{
    if (!fixedToolTip_.isEmpty())
        setToolTip(fixedToolTip_);  // it says at least as much as the text
    else
        setToolTip(showsAll() ? QString() : text().trimmed());
}
