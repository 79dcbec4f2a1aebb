/*
 * Checks HyperLink, a widget that shows link text, builds an address from a URL type, an address
 * and a mail subject, and opens it through a replaceable opener. WatchedLink swaps that opener for
 * one that records each URL and answers with its own opens flag, so no browser starts.
 * MouseEnters, MouseLeaves and LeftClick send events straight to the widget, which works while it
 * stays hidden; the tests that show the link use QTest's mouse functions instead. The font is
 * green at rest and blue while hovered or while the link ignores the mouse. It turns red once a
 * click follows the link.
 */
#include <QApplication>
#include <QColor>
#include <QEnterEvent>
#include <QList>
#include <QMouseEvent>
#include <QString>
#include <QStringList>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "components/hyper_link.h"

using UrlType = HyperLink::UrlType;

namespace {

// The resting font colour, the link colour shown on hover, and the followed colour, as a default
// link reports them.
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// A link whose opener records what it is asked to open instead of starting a browser.
struct WatchedLink {
    WatchedLink()
    {
        // The lambda keeps this and reads opens on every call. A test can change opens after
        // construction, and the WatchedLink must stay where it was built.
        link.setOpener([this](const QUrl &url) {
            opened.append(url);
            return opens;
        });
        link.setText(QStringLiteral("Kalda on the web"));
        // Large enough that the point (5, 5) used by the helpers lies inside the link.
        link.resize(120, 20);
    }

    HyperLink link;
    QList<QUrl> opened;
    bool opens = true;
};

void MouseEnters(QWidget &widget)
{
    // Local, scene and global positions of the same point. sendEvent hands the event to the widget
    // at once, whatever the real pointer is doing.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(&widget, &enter);
}

void MouseLeaves(QWidget &widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
}

void LeftClick(QWidget &widget)
{
    const QPointF at(5, 5);
    // A press with the left button down, then its release, both inside the widget, make one click;
    // the release carries NoButton because no button stays down.
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

}  // namespace

class TestHyperLink final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsGreenUnderlinedAndNotFollowed();
    void composedAddress_data();
    void composedAddress();
    void longAddressIsKeptWhole();
    void openingTheAddress_data();
    void openingTheAddress();
    void colours_data();
    void colours();
    void clickWithoutHandlerOpensTheAddress();
    void clickWithHandlerOpensNothing();
    void releaseOutsideIsNoClick();
};

void TestHyperLink::startsGreenUnderlinedAndNotFollowed()
{
    const HyperLink link;
    QCOMPARE(link.fontColor(), kGreen);
    QVERIFY(link.font().underline());
    // No filled background, so the parent shows through around the text.
    QVERIFY(!link.autoFillBackground());
    QCOMPARE(link.urlType(), UrlType::Http);
    QCOMPARE(link.urlAddress(), QString());
    QCOMPARE(link.isClicked(), false);
    QCOMPARE(link.mouseSensitive(), true);
    QCOMPARE(link.followedColor(), kRed);
    QCOMPARE(link.linkColor(), kBlue);
}

void TestHyperLink::composedAddress_data()
{
    QTest::addColumn<UrlType>("type");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("expected");

    QTest::newRow("file") << UrlType::File << "/usr/share/doc/tessaro/index.html" << ""
                          << "file:///usr/share/doc/tessaro/index.html";
    QTest::newRow("ftp") << UrlType::Ftp << "ftp.kalda.example/pub" << "" << "ftp://ftp.kalda.example/pub";
    QTest::newRow("gopher") << UrlType::Gopher << "gopher.kalda.example" << ""
                            << "gopher://gopher.kalda.example";
    QTest::newRow("http") << UrlType::Http << "www.kalda.example/cutters" << ""
                          << "http://www.kalda.example/cutters";
    QTest::newRow("https") << UrlType::Https << "www.kalda.example" << "" << "https://www.kalda.example";
    QTest::newRow("mailto") << UrlType::Mailto << "info@kalda.example" << "" << "mailto:info@kalda.example";
    // A subject is added as ?subject= only for mailto, percent-encoded from UTF-8: space as %20, &
    // as %26, % as %25, ? as %3F, # as %23 and ü as %C3%BC. Any other type drops it.
    QTest::newRow("mailto with subject") << UrlType::Mailto << "info@kalda.example" << "Menus"
                                         << "mailto:info@kalda.example?subject=Menus";
    QTest::newRow("subject percent-encoded")
        << UrlType::Mailto << "info@kalda.example" << "New menu & 50% off?#1"
        << "mailto:info@kalda.example?subject=New%20menu%20%26%2050%25%20off%3F%231";
    QTest::newRow("subject beyond ASCII") << UrlType::Mailto << "info@kalda.example" << "Schnitt für Folie"
                                          << "mailto:info@kalda.example?subject=Schnitt%20f%C3%BCr%20Folie";
    QTest::newRow("subject only for mail") << UrlType::Http << "www.kalda.example" << "ignored"
                                           << "http://www.kalda.example";
    QTest::newRow("news") << UrlType::News << "comp.cutters" << "" << "news:comp.cutters";
    QTest::newRow("telnet") << UrlType::Telnet << "cutter.kalda.example" << "" << "telnet:cutter.kalda.example";
    QTest::newRow("wais") << UrlType::Wais << "wais.kalda.example/menus" << "" << "wais:wais.kalda.example/menus";
}

void TestHyperLink::composedAddress()
{
    QFETCH(UrlType, type);
    QFETCH(QString, address);
    QFETCH(QString, subject);
    QFETCH(QString, expected);

    // The free function and the link agree: openAddress hands the opener a valid QUrl whose fully
    // encoded form is the composed string, so nothing is encoded twice or lost.
    QCOMPARE(composeUrl(type, address, subject), expected);

    WatchedLink watched;
    watched.link.setUrlType(type);
    watched.link.setUrlAddress(address);
    watched.link.setSubject(subject);
    // The opener answers true, so openAddress reports success.
    QVERIFY(watched.link.openAddress());
    QCOMPARE(watched.opened.size(), 1);
    QVERIFY(watched.opened.first().isValid());
    QCOMPARE(watched.opened.first().toString(QUrl::FullyEncoded), expected);
}

void TestHyperLink::longAddressIsKeptWhole()
{
    // Three hundred characters after the host check that the address reaches the opener without
    // being cut.
    const QString address = QStringLiteral("www.kalda.example/") + QString(300, QLatin1Char('a'));
    WatchedLink watched;
    watched.link.setUrlAddress(address);
    QVERIFY(watched.link.openAddress());
    QCOMPARE(watched.opened.size(), 1);
    QCOMPARE(watched.opened.first().toString(QUrl::FullyEncoded), QStringLiteral("http://") + address);
}

// What opening the address does, directly (as the home-page command does) or by a click: only
// a click that opened the address follows the link; one that could not open it says so instead.
void TestHyperLink::openingTheAddress_data()
{
    QTest::addColumn<bool>("click");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");       // what the desktop answers
    QTest::addColumn<int>("handed");       // how many addresses reached the desktop
    QTest::addColumn<bool>("followed");
    QTest::addColumn<QString>("failure");  // what openFailed said, if anything
    // A direct open never marks the link followed, even when it succeeds, and never signals a
    // failure. An empty address never reaches the opener.
    QTest::newRow("open: the desktop opens it") << false << "www.kalda.example" << true << 1 << false << "";
    QTest::newRow("open: the desktop cannot") << false << "www.kalda.example" << false << 1 << false << "";
    QTest::newRow("open: no address") << false << "" << true << 0 << false << "";
    QTest::newRow("click: the desktop opens it") << true << "www.kalda.example" << true << 1 << true << "";
    // Only a click that fails emits openFailed, and it carries the composed URL.
    QTest::newRow("click: the desktop cannot") << true << "www.kalda.example" << false << 1 << false
                                                << "http://www.kalda.example";
    QTest::newRow("click: no address") << true << "" << true << 0 << false << "";
}

void TestHyperLink::openingTheAddress()
{
    QFETCH(bool, click);
    QFETCH(QString, address);
    QFETCH(bool, opens);
    QFETCH(int, handed);
    QFETCH(bool, followed);
    QFETCH(QString, failure);
    WatchedLink watched;
    watched.opens = opens;
    watched.link.setUrlAddress(address);
    if (address.isEmpty()) {
        // A mail link with a subject but no address is still no address.
        watched.link.setUrlType(UrlType::Mailto);
        watched.link.setSubject(QStringLiteral("Menus"));
    }
    // Counts the openFailed emissions and keeps their arguments.
    QSignalSpy failed(&watched.link, &HyperLink::openFailed);
    if (click)
        watched.link.click();
    else
        QCOMPARE(watched.link.openAddress(), opens && !address.isEmpty());
    QCOMPARE(watched.opened.size(), handed);
    QCOMPARE(watched.link.isClicked(), followed);
    // A followed link turns red; otherwise the font keeps its resting green.
    QCOMPARE(watched.link.fontColor(), followed ? kRed : kGreen);
    QCOMPARE(failed.size(), failure.isEmpty() ? 0 : 1);
    if (!failure.isEmpty())
        QCOMPARE(failed.constFirst().constFirst().toString(), failure);
}

void TestHyperLink::colours_data()
{
    // The font colour after each step of `steps`: enter, leave, click, unclick (isClicked := false).
    QTest::addColumn<bool>("mouseSensitive");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<QColor>>("colours");

    // Leaving brings back green. A followed link stays red through leave and enter. Clearing
    // isClicked returns it to green, or to blue when the link ignores the mouse and keeps the link
    // colour.
    QTest::newRow("hover") << true << QStringList{"enter", "leave", "enter", "leave"}
                           << QList<QColor>{kBlue, kGreen, kBlue, kGreen};
    QTest::newRow("followed stays red") << true << QStringList{"enter", "click", "leave", "enter"}
                                        << QList<QColor>{kBlue, kRed, kRed, kRed};
    QTest::newRow("unclick gives the colour before the hover")
        << true << QStringList{"enter", "click", "leave", "unclick", "enter", "leave"}
        << QList<QColor>{kBlue, kRed, kRed, kGreen, kBlue, kGreen};
    QTest::newRow("click without hover") << true << QStringList{"click", "unclick"} << QList<QColor>{kRed, kGreen};
    QTest::newRow("insensitive: link colour, no hover")
        << false << QStringList{"enter", "leave", "click", "enter", "unclick", "enter"}
        << QList<QColor>{kBlue, kBlue, kRed, kRed, kBlue, kBlue};
}

void TestHyperLink::colours()
{
    QFETCH(bool, mouseSensitive);
    QFETCH(QStringList, steps);
    QFETCH(QList<QColor>, colours);
    QCOMPARE(steps.size(), colours.size());

    WatchedLink watched;
    HyperLink &link = watched.link;
    // Each click here reaches the opener, which answers true, so the click follows the link.
    link.setMouseSensitive(mouseSensitive);
    link.setUrlAddress(QStringLiteral("www.kalda.example"));
    // After finishSetup, a link that ignores the mouse already shows the link colour instead of
    // green.
    link.finishSetup();
    QCOMPARE(link.fontColor(), mouseSensitive ? kGreen : kBlue);
    // Kept hidden, so that only the events sent here reach it (a window shown under the
    // pointer gets an enter of its own).

    for (qsizetype i = 0; i < steps.size(); ++i) {
        // Any step other than enter, leave or click is an unclick.
        const QString &step = steps.at(i);
        if (step == QLatin1String("enter"))
            MouseEnters(link);
        else if (step == QLatin1String("leave"))
            MouseLeaves(link);
        else if (step == QLatin1String("click"))
            LeftClick(link);
        else
            link.setClicked(false);
        // On a mismatch, the message names the step's index, the step and the colour found.
        QVERIFY2(link.fontColor() == colours.at(i), qPrintable(QStringLiteral("after step %1 (%2): %3")
                                                                    .arg(i)
                                                                    .arg(step, link.fontColor().name())));
        // The link counts as clicked exactly when the latest click among the steps so far comes
        // after the latest unclick. lastIndexOf matches whole entries and gives -1 when none is
        // found. Example: enter, click, leave, unclick at step 3 puts the click at 1 and the
        // unclick at 3, so the link is not clicked.
        QCOMPARE(link.isClicked(), steps.mid(0, i + 1).lastIndexOf(QStringLiteral("click")) >
                                       steps.mid(0, i + 1).lastIndexOf(QStringLiteral("unclick")));
    }
}

void TestHyperLink::clickWithoutHandlerOpensTheAddress()
{
    WatchedLink watched;
    watched.link.setUrlType(UrlType::Mailto);
    watched.link.setUrlAddress(QStringLiteral("info@kalda.example"));
    watched.link.setSubject(QStringLiteral("Custom menus"));
    // Shown and exposed, so that QTest::mouseClick reaches it as a real click would.
    watched.link.show();
    QVERIFY(QTest::qWaitForWindowExposed(&watched.link));

    QTest::mouseClick(&watched.link, Qt::LeftButton);
    QCOMPARE(watched.opened.size(), 1);
    // The click composes the mail address with its encoded subject and opens it.
    QCOMPARE(watched.opened.first().toString(QUrl::FullyEncoded),
             QStringLiteral("mailto:info@kalda.example?subject=Custom%20menus"));
    QVERIFY(watched.link.isClicked());
}

void TestHyperLink::clickWithHandlerOpensNothing()
{
    WatchedLink watched;
    watched.link.setUrlAddress(QStringLiteral("www.kalda.example"));
    QList<QObject *> senders;
    // A handler set in onClick takes the click instead of the opener.
    watched.link.onClick = [&senders](QObject *sender) { senders.append(sender); };
    watched.link.show();
    QVERIFY(QTest::qWaitForWindowExposed(&watched.link));

    QTest::mouseClick(&watched.link, Qt::LeftButton);
    // The handler is called once, with the link as sender. Nothing is opened, yet the link still
    // counts as followed and turns red.
    QCOMPARE(senders, QList<QObject *>{&watched.link});
    QVERIFY(watched.opened.isEmpty());
    QVERIFY(watched.link.isClicked());
    QCOMPARE(watched.link.fontColor(), kRed);
}

void TestHyperLink::releaseOutsideIsNoClick()
{
    WatchedLink watched;
    watched.link.setUrlAddress(QStringLiteral("www.kalda.example"));
    watched.link.show();
    QVERIFY(QTest::qWaitForWindowExposed(&watched.link));

    // Pressed inside, then released at x 500, past the link's right edge: no click, so nothing
    // opens and nothing is followed.
    QTest::mousePress(&watched.link, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&watched.link, Qt::LeftButton, {}, QPoint(500, 5));
    QVERIFY(watched.opened.isEmpty());
    QVERIFY(!watched.link.isClicked());

    // A right click neither opens nor follows.
    QTest::mouseClick(&watched.link, Qt::RightButton);
    QVERIFY(watched.opened.isEmpty());
    QVERIFY(!watched.link.isClicked());
}

QTEST_MAIN(TestHyperLink)
#include "tst_hyper_link.moc"
