#include "components/bm_shaped_form.h"

#include <algorithm>

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "components/component_error.h"

namespace {

// Only red, green and blue take part: the top byte of a pixel says nothing about the shape.
constexpr QRgb kColourBits = 0x00FFFFFF;

QRgb BackgroundOf(const QImage &pixels)
{
    return pixels.pixel(0, pixels.height() - 1) & kColourBits;
}

bool IsBackground(QRgb pixel, QRgb background)
{
    return (pixel & kColourBits) == background;
}

// Adds pixels x1 to x2 of row y, both included.
void AddRegion(QRegion &region, int x1, int x2, int y)
{
    region += QRect(QPoint(x1, y), QPoint(x2, y));
}

// The picture with its background colour made fully transparent.
QImage WithoutBackground(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = BackgroundOf(keyed);
    for (int y = 0; y < keyed.height(); ++y) {
        for (int x = 0; x < keyed.width(); ++x) {
            if (IsBackground(keyed.pixel(x, y), background))
                keyed.setPixel(x, y, background);
        }
    }
    return keyed;
}

}  // namespace

QRegion ShapeOfPicture(const QImage &picture)
{
    if (picture.isNull())
        return {};
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = BackgroundOf(pixels);
    QRegion shape;
    for (int y = 0; y < pixels.height(); ++y) {
        int runStart = -1;
        for (int x = 0; x < pixels.width(); ++x) {
            const bool drawn = !IsBackground(pixels.pixel(x, y), background);
            if (drawn && runStart < 0) {
                runStart = x;
            } else if (!drawn && runStart >= 0) {
                AddRegion(shape, runStart, x - 1, y);
                runStart = -1;
            }
        }
        if (runStart >= 0)
            AddRegion(shape, runStart, pixels.width() - 1, y);
    }
    return shape;
}

TBMShapedForm::TBMShapedForm(QWidget *form)
    : QWidget(form)
{
    if (form)
        AttachTo(form);
}

void TBMShapedForm::SetParent(QWidget *form)
{
    if (QWidget *old = parentWidget())
        old->removeEventFilter(this);
    setParent(form);
    if (!form)
        return;
    // A widget that changes parents is hidden; a control put on a window is meant to be seen.
    show();
    AttachTo(form);
}

void TBMShapedForm::AttachTo(QWidget *form)
{
    form->installEventFilter(this);
    FillForm();
    if (!form->isWindow())
        throw EComponentError("Please Drop on a Form");
    const auto shapes = form->findChildren<TBMShapedForm *>(Qt::FindDirectChildrenOnly);
    if (std::ranges::any_of(shapes, [this](const TBMShapedForm *shape) { return shape != this; }))
        throw EComponentError("Please Drop only one TBMShapedForm per Form");
}

void TBMShapedForm::FillForm()
{
    if (alignClient_ && parentWidget())
        setGeometry(parentWidget()->rect());
}

void TBMShapedForm::SetPicture(const QImage &picture)
{
    picture_ = picture;
    transparentPicture_ = WithoutBackground(picture);
    PictureUpdate();
    update();
}

void TBMShapedForm::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    PictureUpdate();
    update();
}

void TBMShapedForm::SetStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void TBMShapedForm::SetCenter(bool center)
{
    center_ = center;
    update();
}

void TBMShapedForm::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    update();
}

void TBMShapedForm::SetAlignClient(bool alignClient)
{
    alignClient_ = alignClient;
    FillForm();
}

void TBMShapedForm::PictureUpdate()
{
    FRegion.reset();
    // Without a picture there is no size to take either: the window keeps its size and shape.
    if (picture_.isNull())
        return;
    FShapeSize = autoSize_ ? picture_.size() : size();
    if (autoSize_ && parentWidget()) {
        parentWidget()->resize(FShapeSize);
        // A hidden window holds its resize event back until it is shown; follow it now.
        FillForm();
    }
    ObtainRegion();
    RefreshForm();
}

void TBMShapedForm::ObtainRegion()
{
    if (!parentWidget() || picture_.isNull())
        return;
    FRegion.reset();
    // Scaled without smoothing: blending would make new colours along the outline.
    const QImage scaled = picture_.scaled(FShapeSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRegion shape = ShapeOfPicture(scaled);
    if (!shape.isEmpty())
        FRegion = shape.translated(pos());
}

void TBMShapedForm::RefreshForm()
{
    if (FRegion && parentWidget())
        parentWidget()->setMask(*FRegion);
}

bool TBMShapedForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        FillForm();
    return QWidget::eventFilter(watched, event);
}

void TBMShapedForm::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    FDown = event->position().toPoint();
    event->accept();
}

void TBMShapedForm::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    QWidget *form = parentWidget();
    if (!form || !FMoveable || event->buttons() != Qt::LeftButton || event->modifiers() != Qt::NoModifier)
        return;
    // The control moves with the window, so the point pressed stays under the mouse.
    form->move(form->pos() + event->position().toPoint() - FDown);
    form->repaint();
}

void TBMShapedForm::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (parentWidget())
        PictureUpdate();
}

void TBMShapedForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (parentWidget())
        PictureUpdate();
}

void TBMShapedForm::paintEvent(QPaintEvent *)
{
    if (picture_.isNull())
        return;
    KeepAutoSizeOrStretch();
    QPainter painter(this);
    painter.drawImage(PictureRect(), transparent_ ? transparentPicture_ : picture_);
}

void TBMShapedForm::KeepAutoSizeOrStretch()
{
    const bool wasAutoSize = autoSize_;
    const auto bothAlike = [this] { return autoSize_ == stretch_; };
    if (autoSize_ != FLastAutoSize && bothAlike()) {
        stretch_ = !autoSize_;
        FLastStretch = stretch_;
    }
    if (stretch_ != FLastStretch && bothAlike())
        autoSize_ = !stretch_;
    if (autoSize_ && stretch_)
        stretch_ = false;
    else if (!autoSize_ && !stretch_)
        autoSize_ = true;
    FLastStretch = stretch_;
    FLastAutoSize = autoSize_;
    // The window's size follows AutoSize, but not from inside a paint.
    if (autoSize_ != wasAutoSize)
        QMetaObject::invokeMethod(this, &TBMShapedForm::PictureUpdate, Qt::QueuedConnection);
}

QRect TBMShapedForm::PictureRect() const
{
    if (stretch_)
        return rect();
    QRect placed(QPoint(0, 0), picture_.size());
    if (center_)
        placed.moveTopLeft(QPoint((width() - picture_.width()) / 2, (height() - picture_.height()) / 2));
    return placed;
}
