/*
 * Tests ShapedWidget and shapeOfPicture. Pictures drawn as text become images, and the region
 * shapeOfPicture returns is rendered back as rows of '#' and '.' with a ring of outside pixels, so
 * any stray part of the region beyond the picture shows up. The widget tests make a top-level
 * QWidget as the window and put a ShapedWidget on it. They check the placement errors, the
 * window's mask and size after setPicture, the mask after a resize with Stretch, dragging the
 * window with mouse events, and how AutoSize and Stretch settle after painting. Errors are read
 * through ErrorOf, which gives "<no error>" when the call raises none.
 */
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "components/shaped_widget.h"
#include "error_of.h"

namespace {

// Pictures drawn as text, one string a row: 'w' white, 'W' white with a transparent top byte,
// 'r' red, 'b' blue.
QImage PictureOf(const QStringList &rows)
{
    // Width comes from the first row, so every row must be at least that long; character x of row
    // y becomes pixel (x, y). Format_ARGB32 keeps the top byte, so 'W' and 'w' are stored
    // differently.
    QImage picture(static_cast<int>(rows.first().size()), static_cast<int>(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            switch (rows.at(y).at(x).toLatin1()) {
            case 'w': picture.setPixel(x, y, 0xFFFFFFFF); break;
            case 'W': picture.setPixel(x, y, 0x00FFFFFF); break;
            case 'r': picture.setPixel(x, y, 0xFFFF0000); break;
            case 'b': picture.setPixel(x, y, 0xFF0000FF); break;
            // An unknown letter stops the whole run, so a typo in a table fails loudly instead of
            // drawing some arbitrary colour.
            default: qFatal("unknown pixel");
            }
        }
    }
    return picture;
}

// The pixels of `region` within (and one pixel around) a width x height area, as rows of
// '#' (in) and '.' (out).
QStringList PixelsOf(const QRegion &region, int width, int height)
{
    QStringList rows;
    // Running from -1 to width and height inclusive adds one pixel on every side; a 4 x 3 area
    // gives 5 rows of 6 characters.
    for (int y = -1; y <= height; ++y) {
        QString row;
        for (int x = -1; x <= width; ++x)
            row += region.contains(QPoint(x, y)) ? QLatin1Char('#') : QLatin1Char('.');
        rows.append(row);
    }
    return rows;
}

// Expected pixels of a picture's size, framed by the ring of outside pixels PixelsOf adds.
QStringList Framed(const QStringList &rows)
{
    // The outside row is two characters longer than a picture row, to match the extra column on
    // each side; "####" becomes ".####." under "......".
    const QString outside(rows.first().size() + 2, QLatin1Char('.'));
    QStringList framed{outside};
    for (const QString &row : rows)
        framed.append(QLatin1Char('.') + row + QLatin1Char('.'));
    framed.append(outside);
    return framed;
}

// A 40 x 30 picture: a blue frame around a red block on white, white in the bottom-left corner.
QImage Logo()
{
    // The frame covers x 6..33 and y 4..25, blue where y < 8, y >= 22, x < 10 or x >= 30, and red
    // inside; pixel (0, 29) stays white.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 4; y < 26; ++y) {
        for (int x = 6; x < 34; ++x)
            picture.setPixel(x, y, (y < 8 || y >= 22 || x < 10 || x >= 30) ? 0xFF0000FF : 0xFFFF0000);
    }
    return picture;
}

void ComparePixels(const QRegion &actual, const QRegion &expected, int width, int height)
{
    // Comparing rendered rows puts the differing pixels in the failure output, and only the area
    // and one pixel around it are compared.
    QCOMPARE(PixelsOf(actual, width, height), PixelsOf(expected, width, height));
}

}  // namespace

class TestShapedWidget final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void outlineOfPicture_data();
    void outlineOfPicture();
    void emptyPictureHasNoShape();
    void placedOnlyOnAWindow();
    void onlyOnePerWindow();
    void shapeGivenToTheWindow();
    void resizeScalesTheShape();
    void emptyPictureLeavesTheShapeAlone();
    void dragging_data();
    void dragging();
    void autoSizeOrStretch_data();
    void autoSizeOrStretch();
};

void TestShapedWidget::outlineOfPicture_data()
{
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("shape");

    // The expected shapes take the colour of the bottom-left pixel as background: pixels of that
    // colour are out and all others are in. Here only the corner is white, so only it is out.
    QTest::newRow("only the bottom-left pixel") << QStringList{"rrrr", "bbbb", "wrrr"}
                                                << QStringList{"####", "####", ".###"};
    QTest::newRow("row all background") << QStringList{"rbrb", "wwww", "wrrw"} << QStringList{"####", "....", ".##."};
    QTest::newRow("runs end at the last pixel") << QStringList{"wrrwr", "rrrrr", "wwwww"}
                                                << QStringList{".##.#", "#####", "....."};
    // White pixels enclosed by red are still out, so the shape follows colour and does not fill
    // inside an outline.
    QTest::newRow("background colour inside the drawing") << QStringList{"rrrrr", "rwwwr", "rrrrr", "wwwww"}
                                                           << QStringList{"#####", "#...#", "#####", "....."};
    // 'W' and 'w' are both out, so the top byte is ignored when comparing; the next row checks the
    // same when the corner itself is 'W'.
    QTest::newRow("top byte plays no part") << QStringList{"WrwW", "rWwr", "wrrW"} << QStringList{".#..", "#..#", ".##."};
    QTest::newRow("top byte of the corner plays no part") << QStringList{"wbW", "Wbw", "Wrr"}
                                                          << QStringList{".#.", ".#.", ".##"};
    // A one-pixel picture is its own background, so its shape is empty.
    QTest::newRow("single pixel") << QStringList{"r"} << QStringList{"."};
    QTest::newRow("all background") << QStringList{"ww", "ww"} << QStringList{"..", ".."};
}

void TestShapedWidget::outlineOfPicture()
{
    QFETCH(QStringList, picture);
    QFETCH(QStringList, shape);
    const QImage image = PictureOf(picture);
    QCOMPARE(PixelsOf(shapeOfPicture(image), image.width(), image.height()), Framed(shape));
    // A picture in another format has the same shape.
    const QImage converted = image.convertToFormat(QImage::Format_RGB888);
    QCOMPARE(PixelsOf(shapeOfPicture(converted), image.width(), image.height()), Framed(shape));
}

void TestShapedWidget::emptyPictureHasNoShape()
{
    QVERIFY(shapeOfPicture(QImage()).isEmpty());
}

void TestShapedWidget::placedOnlyOnAWindow()
{
    QWidget form;
    QWidget panel(&form);
    // A parent that is a child widget rather than a window is rejected, by the constructor as well
    // as by placeOn.
    QCOMPARE(ErrorOf([&panel] { ShapedWidget shaped(&panel); }), QStringLiteral("Please Drop on a Form"));

    ShapedWidget shaped;
    QCOMPARE(ErrorOf([&] { shaped.placeOn(&panel); }), QStringLiteral("Please Drop on a Form"));
    // The parent is set before the error, so that whatever placed it fails.
    QCOMPARE(shaped.parentWidget(), &panel);
    // Passing nullptr detaches the widget and raises no error.
    QCOMPARE(ErrorOf([&] { shaped.placeOn(nullptr); }), QStringLiteral("<no error>"));
    QCOMPARE(ErrorOf([&] { shaped.placeOn(&form); }), QStringLiteral("<no error>"));
    QCOMPARE(shaped.parentWidget(), &form);
    shaped.placeOn(nullptr);
}

void TestShapedWidget::onlyOnePerWindow()
{
    QWidget form;
    // The constructor's placement already counts as this window's one shaped widget.
    ShapedWidget first(&form);
    QCOMPARE(ErrorOf([&form] { ShapedWidget second(&form); }),
             QStringLiteral("Please Drop only one TBMShapedForm per Form"));

    ShapedWidget second;
    QCOMPARE(ErrorOf([&] { second.placeOn(&form); }), QStringLiteral("Please Drop only one TBMShapedForm per Form"));
    // After the rejected placeOn the parent is still form, as the previous test shows; detaching
    // from it is allowed.
    QCOMPARE(ErrorOf([&] { second.placeOn(nullptr); }), QStringLiteral("<no error>"));

    // Another window (even one owned by the first) may have its own.
    QWidget dialog(&form, Qt::Dialog);
    // The Qt::Dialog flag makes dialog a window of its own even though form owns it, so the limit
    // is counted per window.
    QCOMPARE(ErrorOf([&] { second.placeOn(&dialog); }), QStringLiteral("<no error>"));
    second.placeOn(nullptr);
}

void TestShapedWidget::shapeGivenToTheWindow()
{
    QWidget form(nullptr, Qt::FramelessWindowHint);
    form.resize(200, 100);
    ShapedWidget shaped(&form);
    // With AutoSize set, setPicture resizes the window to the picture, so 200 x 100 becomes 40 x
    // 30, and the widget fills it from (0, 0).
    shaped.setAutoSize(true);
    shaped.setPicture(Logo());

    QCOMPARE(form.size(), QSize(40, 30));
    QCOMPARE(shaped.geometry(), QRect(0, 0, 40, 30));
    ComparePixels(form.mask(), shapeOfPicture(Logo()), 40, 30);
    // (6, 4) is the frame's top-left pixel and (33, 25) its bottom-right; the white pixels just
    // beside them are outside the mask.
    QVERIFY(form.mask().contains(QPoint(6, 4)));
    QVERIFY(!form.mask().contains(QPoint(5, 4)));
    QVERIFY(form.mask().contains(QPoint(33, 25)));
    QVERIFY(!form.mask().contains(QPoint(34, 25)));
}

void TestShapedWidget::resizeScalesTheShape()
{
    QWidget form(nullptr, Qt::FramelessWindowHint);
    form.resize(40, 30);
    ShapedWidget shaped(&form);
    shaped.setStretch(true);
    shaped.setPicture(Logo());
    // The window is shown and exposed so that the later resize reaches the widget through events.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ComparePixels(form.mask(), shapeOfPicture(Logo()), 40, 30);

    form.resize(80, 60);
    // QTRY_COMPARE waits, because the widget follows the window's size through events rather than
    // at once.
    QTRY_COMPARE(shaped.size(), QSize(80, 60));
    // The expected shape is taken from the picture scaled to 80 x 60 without keeping the aspect
    // ratio; doubling moves the frame corner from (6, 4) to (12, 8), so (11, 8) is out.
    const QImage scaled = Logo().scaled(80, 60, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    ComparePixels(form.mask(), shapeOfPicture(scaled), 80, 60);
    QVERIFY(form.mask().contains(QPoint(12, 8)));
    QVERIFY(!form.mask().contains(QPoint(11, 8)));
}

void TestShapedWidget::emptyPictureLeavesTheShapeAlone()
{
    QWidget form(nullptr, Qt::FramelessWindowHint);
    ShapedWidget shaped(&form);
    shaped.setAutoSize(true);
    shaped.setPicture(Logo());
    const QRegion shape = form.mask();
    QVERIFY(!shape.isEmpty());

    // An empty picture keeps both the previous mask and the window size.
    shaped.setPicture(QImage());
    QCOMPARE(form.mask(), shape);
    QCOMPARE(form.size(), QSize(40, 30));

    // A picture of nothing but background gives no shape either.
    QImage blank(20, 20, QImage::Format_RGB32);
    blank.fill(Qt::white);
    // An all-white picture has an empty shape, and the mask from the logo is kept.
    shaped.setPicture(blank);
    QCOMPARE(form.mask(), shape);
}

void TestShapedWidget::dragging_data()
{
    QTest::addColumn<bool>("moveable");
    QTest::addColumn<Qt::MouseButtons>("buttons");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("moved");

    // Only the left button, alone and without modifiers, on a moveable widget moves the window by
    // the mouse's travel of (10, -5); every other row expects no movement.
    QTest::newRow("left button") << true << Qt::MouseButtons(Qt::LeftButton) << Qt::KeyboardModifiers()
                                 << QPoint(10, -5);
    QTest::newRow("right button") << true << Qt::MouseButtons(Qt::RightButton) << Qt::KeyboardModifiers()
                                  << QPoint(0, 0);
    QTest::newRow("both buttons") << true << Qt::MouseButtons(Qt::LeftButton | Qt::RightButton)
                                  << Qt::KeyboardModifiers() << QPoint(0, 0);
    QTest::newRow("left with Shift") << true << Qt::MouseButtons(Qt::LeftButton)
                                     << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(0, 0);
    QTest::newRow("not moveable") << false << Qt::MouseButtons(Qt::LeftButton) << Qt::KeyboardModifiers()
                                  << QPoint(0, 0);
}

void TestShapedWidget::dragging()
{
    QFETCH(bool, moveable);
    QFETCH(Qt::MouseButtons, buttons);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, moved);

    QWidget form(nullptr, Qt::FramelessWindowHint);
    form.resize(40, 30);
    form.move(100, 100);
    ShapedWidget shaped(&form);
    shaped.setMoveable(moveable);

    const QPoint down(20, 20);
    // With both buttons held, the event's button is Left while its buttons field carries both.
    const Qt::MouseButton pressed = buttons.testFlag(Qt::LeftButton) ? Qt::LeftButton : Qt::RightButton;
    // The events are sent straight to the widget with global positions from mapToGlobal, so the
    // window never has to be shown.
    QMouseEvent press(QEvent::MouseButtonPress, down, shaped.mapToGlobal(down), pressed, buttons, modifiers);
    QApplication::sendEvent(&shaped, &press);
    const QPoint to = down + QPoint(10, -5);
    QMouseEvent move(QEvent::MouseMove, to, shaped.mapToGlobal(to), Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(&shaped, &move);

    // For the left-button row the window should end at (110, 95).
    QCOMPARE(form.pos(), QPoint(100, 100) + moved);
}

void TestShapedWidget::autoSizeOrStretch_data()
{
    // Steps: "auto on", "auto off", "stretch on", "stretch off", "paint"; the expected state
    // after the last paint as "AutoSize Stretch".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<bool>("stretch");

    // With nothing set, a paint leaves AutoSize on and Stretch off.
    QTest::newRow("neither: AutoSize") << QStringList{"paint"} << true << false;
    QTest::newRow("stretch set last wins") << QStringList{"paint", "stretch on", "paint"} << false << true;
    QTest::newRow("AutoSize set last wins") << QStringList{"stretch on", "paint", "auto on", "paint"} << true << false;
    QTest::newRow("stretch off gives AutoSize") << QStringList{"stretch on", "paint", "stretch off", "paint"} << true
                                                << false;
    QTest::newRow("AutoSize off gives Stretch") << QStringList{"auto on", "paint", "auto off", "paint"} << false
                                                << true;
    QTest::newRow("both on at once: AutoSize") << QStringList{"auto on", "stretch on", "paint"} << true << false;
}

void TestShapedWidget::autoSizeOrStretch()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, autoSize);
    QFETCH(bool, stretch);

    QWidget form(nullptr, Qt::FramelessWindowHint);
    form.resize(40, 30);
    ShapedWidget shaped(&form);
    shaped.setPicture(Logo());
    for (const QString &step : steps) {
        // grab() renders the widget, which runs its painting; the rows expect AutoSize and Stretch
        // to be settled there, by whichever was set last. The other steps are told apart by an
        // "auto" prefix and an "on" or "off" suffix.
        if (step == QLatin1String("paint"))
            shaped.grab();
        else if (step.startsWith(QLatin1String("auto")))
            shaped.setAutoSize(step.endsWith(QLatin1String("on")));
        else
            shaped.setStretch(step.endsWith(QLatin1String("on")));
    }
    QCOMPARE(shaped.autoSize(), autoSize);
    QCOMPARE(shaped.stretch(), stretch);
}

QTEST_MAIN(TestShapedWidget)
#include "tst_shaped_widget.moc"
