#pragma once

#include <optional>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QWidget>

// A picture that gives the window it sits on the picture's outline: every pixel of the
// picture's background colour (the colour of its bottom-left pixel) becomes a hole in the
// window. The user can drag the window by the picture.
//
// It belongs directly on a window, at most one per window, and by default fills it.
class TBMShapedForm final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QImage Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool AlignClient READ AlignClient WRITE SetAlignClient)
    Q_PROPERTY(bool Moveable READ Moveable WRITE SetMoveable)

public:
    // Placed on `form` as SetParent does, and throws as it does.
    explicit TBMShapedForm(QWidget *form = nullptr);

    // Puts the control on `form`, then throws EComponentError when it may not stay there:
    // "Please Drop on a Form" when `form` is not a window, "Please Drop only one TBMShapedForm
    // per Form" when the window already has one. Taking it off (null) is always allowed.
    void SetParent(QWidget *form);

    // Works out the shape from the picture and gives it to the window. Runs by itself when the
    // picture, the control's size or AutoSize changes; an empty picture leaves the shape alone.
    void PictureUpdate();

    QImage Picture() const { return picture_; }
    void SetPicture(const QImage &picture);
    // The window takes the picture's size (else the picture is scaled to the control's size for
    // the shape). Paint keeps exactly one of AutoSize and Stretch on, the one set last winning.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool Center() const { return center_; }
    void SetCenter(bool center);
    // Pixels of the background colour are not drawn.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    // The control covers its window and follows the window's size.
    bool AlignClient() const { return alignClient_; }
    void SetAlignClient(bool alignClient);
    // Dragging the picture with the left button (and no key held) moves the window.
    bool Moveable() const { return FMoveable; }
    void SetMoveable(bool moveable) { FMoveable = moveable; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void AttachTo(QWidget *form);
    void FillForm();
    void ObtainRegion();
    void RefreshForm();
    void KeepAutoSizeOrStretch();
    QRect PictureRect() const;

    QImage picture_;
    // The picture as drawn when Transparent is on: its background colour made see-through.
    QImage transparentPicture_;
    bool autoSize_ = false;
    bool stretch_ = false;
    bool center_ = false;
    bool transparent_ = false;
    bool alignClient_ = true;
    bool FMoveable = true;
    // Where the mouse went down in the control.
    QPoint FDown;
    // The size the shape is worked out for: the picture's with AutoSize, else the control's.
    QSize FShapeSize;
    // AutoSize and Stretch as the last paint left them.
    bool FLastStretch = false;
    bool FLastAutoSize = false;
    // The shape in the window's coordinates, none until a non-empty picture gave one.
    std::optional<QRegion> FRegion;
};

// The outline of `picture`: every pixel whose red, green and blue differ from those of the
// bottom-left pixel, as the union of one-pixel-high runs. Empty for an empty picture.
QRegion ShapeOfPicture(const QImage &picture);
