#include "components/shaped_widget.h"

#include <algorithm>

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "components/component_error.h"

namespace {

// Only red, green and blue take part: the top byte of a pixel says nothing about the shape.
constexpr QRgb kColourBits = 0x00FFFFFF;

QRgb backgroundOf(const QImage &pixels)
{
    return pixels.pixel(0, pixels.height() - 1) & kColourBits;
}

bool isBackground(QRgb pixel, QRgb background)
{
    return (pixel & kColourBits) == background;
}

// Adds pixels x1 to x2 of row y, both included.
void addRegion(QRegion &region, int x1, int x2, int y)
{
    region += QRect(QPoint(x1, y), QPoint(x2, y));
}

// The picture with its background colour made fully transparent.
QImage withoutBackground(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = backgroundOf(keyed);
    for (int y = 0; y < keyed.height(); ++y) {
        for (int x = 0; x < keyed.width(); ++x) {
            if (isBackground(keyed.pixel(x, y), background))
                keyed.setPixel(x, y, background);
        }
    }
    return keyed;
}

}  // namespace

QRegion shapeOfPicture(const QImage &picture)
{
    if (picture.isNull())
        return {};
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = backgroundOf(pixels);
    QRegion shape;
    for (int y = 0; y < pixels.height(); ++y) {
        int runStart = -1;
        for (int x = 0; x < pixels.width(); ++x) {
            const bool drawn = !isBackground(pixels.pixel(x, y), background);
            if (drawn && runStart < 0) {
                runStart = x;
            } else if (!drawn && runStart >= 0) {
                addRegion(shape, runStart, x - 1, y);
                runStart = -1;
            }
        }
        if (runStart >= 0)
            addRegion(shape, runStart, pixels.width() - 1, y);
    }
    return shape;
}

ShapedWidget::ShapedWidget(QWidget *form)
    : QWidget(form)
{
    if (form)
        attachTo(form);
}

void ShapedWidget::placeOn(QWidget *form)
{
    if (QWidget *old = parentWidget())
        old->removeEventFilter(this);
    setParent(form);
    if (!form)
        return;
    // A widget that changes parents is hidden; a control put on a window is meant to be seen.
    show();
    attachTo(form);
}

void ShapedWidget::attachTo(QWidget *form)
{
    form->installEventFilter(this);
    fillWindow();
    if (!form->isWindow())
        throw ComponentError("Please Drop on a Form");
    const auto shapes = form->findChildren<ShapedWidget *>(Qt::FindDirectChildrenOnly);
    if (std::ranges::any_of(shapes, [this](const ShapedWidget *shape) { return shape != this; }))
        throw ComponentError("Please Drop only one TBMShapedForm per Form");
}

void ShapedWidget::fillWindow()
{
    if (alignClient_ && parentWidget())
        setGeometry(parentWidget()->rect());
}

void ShapedWidget::setPicture(const QImage &picture)
{
    picture_ = picture;
    transparentPicture_ = withoutBackground(picture);
    updateShape();
    update();
}

void ShapedWidget::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    updateShape();
    update();
}

void ShapedWidget::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void ShapedWidget::setCenter(bool center)
{
    center_ = center;
    update();
}

void ShapedWidget::setTransparent(bool transparent)
{
    transparent_ = transparent;
    update();
}

void ShapedWidget::setAlignClient(bool alignClient)
{
    alignClient_ = alignClient;
    fillWindow();
}

void ShapedWidget::updateShape()
{
    region_.reset();
    // Without a picture there is no size to take either: the window keeps its size and shape.
    if (picture_.isNull())
        return;
    shapeSize_ = autoSize_ ? logicalSize() : size();
    if (autoSize_ && parentWidget()) {
        parentWidget()->resize(shapeSize_);
        // A hidden window holds its resize event back until it is shown; follow it now.
        fillWindow();
    }
    obtainRegion();
    refreshWindow();
}

void ShapedWidget::obtainRegion()
{
    if (!parentWidget() || picture_.isNull())
        return;
    region_.reset();
    // Scaled without smoothing: blending would make new colours along the outline.
    const QImage scaled = picture_.scaled(shapeSize_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRegion shape = shapeOfPicture(scaled);
    if (!shape.isEmpty())
        region_ = shape.translated(pos());
}

void ShapedWidget::refreshWindow()
{
    if (region_ && parentWidget())
        parentWidget()->setMask(*region_);
}

bool ShapedWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fillWindow();
    return QWidget::eventFilter(watched, event);
}

void ShapedWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    pressPoint_ = event->position().toPoint();
    event->accept();
}

void ShapedWidget::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    QWidget *form = parentWidget();
    if (!form || !moveable_ || event->buttons() != Qt::LeftButton || event->modifiers() != Qt::NoModifier)
        return;
    // The control moves with the window, so the point pressed stays under the mouse.
    form->move(form->pos() + event->position().toPoint() - pressPoint_);
    form->repaint();
}

void ShapedWidget::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (parentWidget())
        updateShape();
}

void ShapedWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (parentWidget())
        updateShape();
}

void ShapedWidget::paintEvent(QPaintEvent *)
{
    if (picture_.isNull())
        return;
    keepAutoSizeOrStretch();
    QPainter painter(this);
    painter.drawImage(pictureRect(), transparent_ ? transparentPicture_ : picture_);
}

QSize ShapedWidget::logicalSize() const
{
    // A picture drawn for a high-density screen has more pixels than it covers.
    return picture_.deviceIndependentSize().toSize();
}

void ShapedWidget::keepAutoSizeOrStretch()
{
    const bool wasAutoSize = autoSize_;
    const auto bothAlike = [this] { return autoSize_ == stretch_; };
    if (autoSize_ != lastAutoSize_ && bothAlike()) {
        stretch_ = !autoSize_;
        lastStretch_ = stretch_;
    }
    if (stretch_ != lastStretch_ && bothAlike())
        autoSize_ = !stretch_;
    if (autoSize_ && stretch_)
        stretch_ = false;
    else if (!autoSize_ && !stretch_)
        autoSize_ = true;
    lastStretch_ = stretch_;
    lastAutoSize_ = autoSize_;
    // The window's size follows autoSize, but not from inside a paint.
    if (autoSize_ != wasAutoSize)
        QMetaObject::invokeMethod(this, &ShapedWidget::updateShape, Qt::QueuedConnection);
}

QRect ShapedWidget::pictureRect() const
{
    if (stretch_)
        return rect();
    QRect placed(QPoint(0, 0), logicalSize());
    if (center_)
        placed.moveTopLeft(QPoint((width() - placed.width()) / 2, (height() - placed.height()) / 2));
    return placed;
}
