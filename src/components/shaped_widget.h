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
class ShapedWidget final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QImage picture READ picture WRITE setPicture)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)
    Q_PROPERTY(bool center READ center WRITE setCenter)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(bool alignClient READ alignClient WRITE setAlignClient)
    Q_PROPERTY(bool moveable READ moveable WRITE setMoveable)

public:
    // Placed on `form` as placeOn does, and throws as it does.
    explicit ShapedWidget(QWidget *form = nullptr);

    // Puts the control on `form`, then throws ComponentError when it may not stay there:
    // "Please Drop on a Form" when `form` is not a window, "Please Drop only one TBMShapedForm
    // per Form" when the window already has one. Taking it off (null) is always allowed.
    void placeOn(QWidget *form);

    // Works out the shape from the picture and gives it to the window. Runs by itself when the
    // picture, the control's size or autoSize changes; an empty picture leaves the shape alone.
    void updateShape();

    QImage picture() const { return picture_; }
    void setPicture(const QImage &picture);
    // The window takes the picture's size (else the picture is scaled to the control's size for
    // the shape). Paint keeps exactly one of autoSize and stretch on, the one set last winning.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);
    bool center() const { return center_; }
    void setCenter(bool center);
    // Pixels of the background colour are not drawn.
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent);
    // The control covers its window and follows the window's size.
    bool alignClient() const { return alignClient_; }
    void setAlignClient(bool alignClient);
    // Dragging the picture with the left button (and no key held) moves the window.
    bool moveable() const { return moveable_; }
    void setMoveable(bool moveable) { moveable_ = moveable; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void attachTo(QWidget *form);
    void fillWindow();
    void obtainRegion();
    void refreshWindow();
    void keepAutoSizeOrStretch();
    QSize logicalSize() const;
    QRect pictureRect() const;

    QImage picture_;
    // The picture as drawn when transparent is on: its background colour made see-through.
    QImage transparentPicture_;
    bool autoSize_ = false;
    bool stretch_ = false;
    bool center_ = false;
    bool transparent_ = false;
    bool alignClient_ = true;
    bool moveable_ = true;
    // Where the mouse went down in the control.
    QPoint pressPoint_;
    // The size the shape is worked out for: the picture's with autoSize, else the control's.
    QSize shapeSize_;
    // autoSize and stretch as the last paint left them.
    bool lastStretch_ = false;
    bool lastAutoSize_ = false;
    // The shape in the window's coordinates, none until a non-empty picture gave one.
    std::optional<QRegion> region_;
};

// The outline of `picture`: every pixel whose red, green and blue differ from those of the
// bottom-left pixel, as the union of one-pixel-high runs. Empty for an empty picture.
QRegion shapeOfPicture(const QImage &picture);
