/*
 * Checks GradientPanel, a widget that paints a gradient from a begin colour to an end colour as at
 * most 256 bands laid out along its direction. BandAt, ComponentAt and ColourAt work out each
 * band's extent and colour on their own. Both the band list that bands() returns and the pixels
 * that Rendered grabs are compared with them. PaintCounter watches paint events for the repaint
 * test. Each _data function adds named rows that the test of the same name fetches.
 */
#include <algorithm>
#include <cstddef>

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTest>

#include "components/gradient_panel.h"

using Direction = GradientPanel::Direction;

namespace {

// The band that pixel `position` of a side `length` pixels long falls in: band i covers
// floor(i * length / 256) up to, not including, floor((i + 1) * length / 256).
int BandAt(int position, int length)
{
    // Steps band up while band band+1 would still start at or before position. Example with length
    // 100 and position 0: 1*100/256 and 2*100/256 are both 0, but 3*100/256 is 1, so the answer is
    // 2 and bands 0 and 1 hold no pixel. Expects 0 <= position < length; past the end the result
    // goes beyond 255.
    int band = 0;
    while ((band + 1) * length / 256 <= position)
        ++band;
    return band;
}

// Component `band` of the way from `begin` to `end`, in 256ths, cut toward zero.
int ComponentAt(int band, int begin, int end)
{
    // The numerator is never negative, because band is below 256 and so it is at least begin;
    // cutting toward zero is therefore a floor. Example with begin 255, end 0 and band 2: (65280 -
    // 510) / 256 = 253; band 255 gives 255 / 256 = 0. A rising component stops one short of its
    // end: 0 to 255 at band 255 gives 254.
    return (begin * 256 + (end - begin) * band) / 256;
}

QColor ColourAt(int band, const QColor &begin, const QColor &end)
{
    // Applies ComponentAt to red, green and blue; alpha stays at QColor's default, fully opaque.
    return QColor(ComponentAt(band, begin.red(), end.red()), ComponentAt(band, begin.green(), end.green()),
                  ComponentAt(band, begin.blue(), end.blue()));
}

QImage Rendered(GradientPanel &panel)
{
    // grab() renders the widget into a pixmap even when it has never been shown.
    return panel.grab().toImage();
}

// Counts the paints a widget gets.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget &widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    // Returning false lets every paint go on to the widget; the filter only counts.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

}  // namespace

class TestGradientPanel final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void whiteToYellowOver256Pixels();
    void pixelsTakeTheirBand_data();
    void pixelsTakeTheirBand();
    void hundredPixelsWide();
    void bandColours_data();
    void bandColours();
    void equalColoursPaintFlat();
    void nothingToPaint_data();
    void nothingToPaint();
    void orientationTurnsTheBands();
    void settersRepaint_data();
    void settersRepaint();
};

void TestGradientPanel::defaults()
{
    const GradientPanel panel;
    QCOMPARE(panel.size(), QSize(65, 65));
    QCOMPARE(panel.beginColor(), QColor(255, 255, 255));
    QCOMPARE(panel.endColor(), QColor(255, 255, 0));
    QCOMPARE(panel.direction(), Direction::Horizontal);
}

void TestGradientPanel::whiteToYellowOver256Pixels()
{
    GradientPanel panel;
    // At 256 pixels each band is exactly one pixel, and blue falls by one per pixel:
    // ComponentAt(x, 255, 0) = 255 - ceil(255x/256), which is 255 - x for every x up to 255.
    panel.resize(256, 8);
    const QImage image = Rendered(panel);
    for (int x = 0; x < 256; ++x) {
        // The first and last rows show that each band fills the whole height.
        for (int y : {0, 7})
            QCOMPARE(image.pixelColor(x, y), QColor(255, 255, 255 - x));
    }
    QCOMPARE(image.pixelColor(255, 0).blue(), 0);
}

void TestGradientPanel::pixelsTakeTheirBand_data()
{
    QTest::addColumn<Direction>("orientation");
    QTest::addColumn<int>("length");

    // Lengths below, at and above 256: 1 keeps a single band, 255 leaves one band with no pixel,
    // and 300 and 600 give bands wider than one pixel.
    for (int length : {1, 37, 100, 255, 256, 300, 600}) {
        QTest::addRow("horizontal, %d", length) << Direction::Horizontal << length;
        QTest::addRow("vertical, %d", length) << Direction::Vertical << length;
    }
}

void TestGradientPanel::pixelsTakeTheirBand()
{
    QFETCH(Direction, orientation);
    QFETCH(int, length);
    const bool horizontal = orientation == Direction::Horizontal;
    const QColor begin(10, 200, 255);
    const QColor end(250, 0, 128);

    GradientPanel panel;
    panel.setDirection(orientation);
    panel.setBeginColor(begin);
    panel.setEndColor(end);
    panel.resize(horizontal ? QSize(length, 5) : QSize(5, length));

    const auto bands = panel.bands();
    // Bands narrower than a pixel are left out, so there are min(length, 256) of them.
    QCOMPARE(bands.size(), static_cast<std::size_t>(std::min(length, 256)));
    int covered = 0;
    for (const auto &band : bands) {
        const int start = horizontal ? band.rect.left() : band.rect.top();
        const int across = horizontal ? band.rect.height() : band.rect.width();
        // Each band starts where the previous one ended, the first at 0, so there are no gaps and
        // no overlaps.
        QCOMPARE(start, covered);
        QCOMPARE(across, 6);
        covered = horizontal ? band.rect.right() + 1 : band.rect.bottom() + 1;
        // A band takes the colour of the band its first pixel falls in.
        QCOMPARE(band.color, ColourAt(BandAt(start, length), begin, end));
    }
    // The last band ends exactly at the far edge.
    QCOMPARE(covered, length);

    const QImage image = Rendered(panel);
    // The painted pixels along the middle line match the same band colours.
    for (int position = 0; position < length; ++position) {
        const QPoint pixel = horizontal ? QPoint(position, 2) : QPoint(2, position);
        QCOMPARE(image.pixelColor(pixel), ColourAt(BandAt(position, length), begin, end));
    }
}

void TestGradientPanel::hundredPixelsWide()
{
    GradientPanel panel;
    panel.resize(100, 4);
    const QImage image = Rendered(panel);
    // Bands 0 and 1 are narrower than a pixel: column 0 is band 2, the last column band 255.
    QCOMPARE(image.pixelColor(0, 0), QColor(255, 255, 255 - 2));
    // The last column is band 255, whose blue is 0, and the 100 columns hold 100 bands.
    QCOMPARE(image.pixelColor(99, 0), QColor(255, 255, 0));
    QCOMPARE(panel.bands().size(), std::size_t(100));
}

void TestGradientPanel::bandColours_data()
{
    QTest::addColumn<QColor>("begin");
    QTest::addColumn<QColor>("end");

    // The rows fall, rise, do both across channels, and change by amounts that do not divide
    // evenly into 256ths.
    QTest::newRow("white to yellow") << QColor(255, 255, 255) << QColor(255, 255, 0);
    QTest::newRow("black to white") << QColor(0, 0, 0) << QColor(255, 255, 255);
    QTest::newRow("falling and rising") << QColor(200, 3, 77) << QColor(1, 254, 76);
    QTest::newRow("odd steps") << QColor(17, 129, 250) << QColor(180, 130, 5);
}

void TestGradientPanel::bandColours()
{
    QFETCH(QColor, begin);
    QFETCH(QColor, end);

    GradientPanel panel;
    panel.setBeginColor(begin);
    panel.setEndColor(end);
    panel.resize(256, 3);
    const auto bands = panel.bands();
    QCOMPARE(bands.size(), std::size_t(256));
    // With 256 pixels band i is pixel i, so the list index is the band number.
    for (int band = 0; band < 256; ++band)
        QCOMPARE(bands.at(static_cast<std::size_t>(band)).color, ColourAt(band, begin, end));
    // The end colour is only approached.
    QCOMPARE(bands.front().color, begin);
}

void TestGradientPanel::equalColoursPaintFlat()
{
    GradientPanel panel;
    const QColor colour(12, 34, 56);
    panel.setBeginColor(colour);
    panel.setEndColor(colour);
    // With begin equal to end, ComponentAt returns begin for every band, so every pixel, both ends
    // included, is that colour; 300 pixels also puts some bands on two pixels.
    panel.resize(300, 20);
    const QImage image = Rendered(panel);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixelColor(x, y), colour);
    }
}

void TestGradientPanel::nothingToPaint_data()
{
    QTest::addColumn<Direction>("orientation");
    QTest::addColumn<QSize>("size");

    // Zero along the gradient's direction in the first two rows, zero both ways in the last.
    QTest::newRow("no width, horizontal") << Direction::Horizontal << QSize(0, 20);
    QTest::newRow("no height, vertical") << Direction::Vertical << QSize(20, 0);
    QTest::newRow("nothing at all") << Direction::Horizontal << QSize(0, 0);
}

void TestGradientPanel::nothingToPaint()
{
    QFETCH(Direction, orientation);
    QFETCH(QSize, size);

    GradientPanel panel;
    panel.setDirection(orientation);
    panel.resize(size);
    // The empty size is kept as set, not raised to a minimum, and it yields no bands.
    QCOMPARE(panel.size(), size);
    QVERIFY(panel.bands().empty());
}

void TestGradientPanel::orientationTurnsTheBands()
{
    GradientPanel horizontal;
    horizontal.resize(100, 20);
    GradientPanel vertical;
    vertical.setDirection(Direction::Vertical);
    vertical.resize(20, 100);

    const auto across = horizontal.bands();
    const auto down = vertical.bands();
    QCOMPARE(down.size(), across.size());
    // The vertical band is the horizontal one with x and y swapped, and width and height swapped.
    for (std::size_t i = 0; i < down.size(); ++i) {
        const QRect turned(across.at(i).rect.top(), across.at(i).rect.left(), across.at(i).rect.height(),
                           across.at(i).rect.width());
        QCOMPARE(down.at(i).rect, turned);
        QCOMPARE(down.at(i).color, across.at(i).color);
    }
    const QImage image = Rendered(vertical);
    // As in hundredPixelsWide, the top row is band 2, whose blue is 253, and the bottom row is
    // band 255.
    QCOMPARE(image.pixelColor(10, 0), QColor(255, 255, 253));
    QCOMPARE(image.pixelColor(10, 99), QColor(255, 255, 0));
    // A row across the panel is one colour from the left edge to the right.
    QCOMPARE(image.pixelColor(0, 50), image.pixelColor(19, 50));
}

void TestGradientPanel::settersRepaint_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<bool>("sameValue");

    // Every setter is tried with a new value and with the value it already holds, and both rows
    // expect a repaint.
    for (bool same : {false, true}) {
        const char *const kind = same ? "same value" : "new value";
        QTest::addRow("begin colour, %s", kind) << "begin" << same;
        QTest::addRow("end colour, %s", kind) << "end" << same;
        QTest::addRow("orientation, %s", kind) << "orientation" << same;
    }
}

void TestGradientPanel::settersRepaint()
{
    QFETCH(QString, setter);
    QFETCH(bool, sameValue);

    GradientPanel panel;
    panel.resize(64, 64);
    PaintCounter counter(panel);
    // Once shown and exposed, the panel gets its first paint. Waiting for that paint and then a
    // little longer lets paints that are already queued land before the count is taken, so they
    // are not mistaken for one the setter caused.
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTRY_VERIFY(counter.paints > 0);
    QTest::qWait(50);
    const int before = counter.paints;

    if (setter == QLatin1String("begin"))
        panel.setBeginColor(sameValue ? panel.beginColor() : QColor(Qt::black));
    else if (setter == QLatin1String("end"))
        panel.setEndColor(sameValue ? panel.endColor() : QColor(Qt::black));
    else
        panel.setDirection(sameValue ? panel.direction() : Direction::Vertical);
    // QTRY_VERIFY keeps processing events until the count rises or its time-out runs out, so a
    // queued update can still be seen.
    QTRY_VERIFY(counter.paints > before);
}

QTEST_MAIN(TestGradientPanel)
#include "tst_gradient_panel.moc"
