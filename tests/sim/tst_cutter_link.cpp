// The program's link against cutter-sim: reads and writes over a real pseudo-terminal and
// through the USB driver library, and what a misbehaving cutter or the user's Stop does.

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "document/custom_menu_file.h"
#include "link/cutter_link.h"
#include "link/kalda_usb.h"
#include "../test_support.h"
#include "sim_harness.h"

namespace {

QStringList Fast(const QStringList &more = {})
{
    return QStringList{QStringLiteral("--baud"), kFastBaud} + more;
}

void AddLinkColumn()
{
    QTest::addColumn<LinkKind>("link");
    QTest::newRow("serial") << LinkKind::Serial;
    QTest::newRow("usb") << LinkKind::Usb;
}

// A link set up for `sim` as the window would after the port dialog.
void Aim(CutterLink &link, const Simulator &sim, LinkKind kind)
{
    SerialSettings serial;
    serial.port = sim.devicePath();
    serial.baudRate = 115200;
    serial.flow = FlowPreset::None;
    link.setSerialSettings(serial);
    link.setUseUsb(kind == LinkKind::Usb);
    qputenv("KALDA_USB_SOCKET", sim.socketPath().toLocal8Bit());
}

Document Built(const QByteArray &text)
{
    BuildResult built = buildDocument(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), true);
    if (!built.document)
        qFatal("the read did not build: %s", buildErrorName(built.error));
    return std::move(*built.document);
}

std::optional<QByteArray> Read(CutterLink &link)
{
    if (!link.openLink())
        return std::nullopt;
    auto text = link.readLanguages();
    link.closeLink();
    return text;
}

} // namespace

class TestCutterLink final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { KaldaUsbLibrary::setLibraryFile(kUsbLibraryPath); }
    void readsBothLanguages_data() { AddLinkColumn(); }
    void readsBothLanguages();
    void writesBackWhatWasRead_data() { AddLinkColumn(); }
    void writesBackWhatWasRead();
    void refusesAnotherRevision_data() { AddLinkColumn(); }
    void refusesAnotherRevision();
    void stopEndsAReadQuietly();
    void faultsEndTheExchange_data();
    void faultsEndTheExchange();
    void portThatCannotBeOpened();
    void usbPresentAndAbsent();
    void portDescriptions_data();
    void portDescriptions();
    void serialSettingsSurviveARestart();
    void timeoutsByBaudRate_data();
    void timeoutsByBaudRate();
};

void TestCutterLink::readsBothLanguages()
{
    QFETCH(LinkKind, link);
    Simulator sim(Fast(), link == LinkKind::Usb);
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, link);
    QSignalSpy opened(&cutter, &CutterLink::opened);
    QSignalSpy closed(&cutter, &CutterLink::closed);
    QSignalSpy steps(&cutter, &CutterLink::stepChanged);
    QSignalSpy progress(&cutter, &CutterLink::progressChanged);
    const auto text = Read(cutter);
    QVERIFY(text);
    const Document document = Built(*text);
    QCOMPARE(document.rootText(), std::string("MD2.04"));
    QVERIFY(document.groupCount() >= 20);
    QVERIFY(document.itemCount() >= 200);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(steps.constFirst().constFirst().toString(), QStringLiteral(" Initializing cutter"));
    QCOMPARE(steps.constLast().constFirst().toString(), QStringLiteral(" Reading cutter model"));
    QCOMPARE(progress.constLast().constFirst().toInt(), 100);
    QVERIFY(!cutter.isOpen());
}

void TestCutterLink::writesBackWhatWasRead()
{
    QFETCH(LinkKind, link);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.cmf"));
    Simulator sim(Fast({QStringLiteral("--save"), saved}), link == LinkKind::Usb);
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, link);
    const auto text = Read(cutter);
    QVERIFY(text);
    Document document = Built(*text);
    // Change one text and write the language back to the same cutter.
    document.itemAt(2)->setNewText("Geaendert");
    QVERIFY(cutter.openLink());
    QVERIFY(cutter.writeCustomLanguage(document));
    cutter.closeLink();
    // What the cutter took is the document's custom language, byte for byte.
    document.mergeNewTexts(false);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(saved), 5000);
    QCOMPARE(ReadFile(saved), QByteArray::fromStdString(composeCustomFile(document)));
}

void TestCutterLink::refusesAnotherRevision()
{
    QFETCH(LinkKind, link);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.cmf"));
    Simulator sim(Fast({QStringLiteral("--save"), saved, QStringLiteral("--revision"),
                        QStringLiteral("3.00"), QStringLiteral("--verbose")}),
                  link == LinkKind::Usb);
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, link);
    auto document = Document::fromRecords("MD2.04", {MenuGroup("Tool", 1), MenuItem(8, "Offset")});
    QSignalSpy mismatch(&cutter, &CutterLink::revisionMismatch);
    QVERIFY(cutter.openLink());
    QVERIFY(!cutter.writeCustomLanguage(*document));
    cutter.closeLink();
    QCOMPARE(mismatch.size(), 1);
    QCOMPARE(mismatch.constFirst().constFirst().toString(),
             QStringLiteral("The custom menu data is not valid for this rom revision !\n\nCustom menu data "
                            "version :\n\tMD2.04\n\nCutter firmware version :\n\tMD3.00"));
    QVERIFY(sim.waitForError("#3 END.", 3000));  // the cutter is told the exchange is over
    QVERIFY(!sim.errors().contains("WRITE_LANGUAGE."));
    QTest::qWait(500);
    QVERIFY(!QFile::exists(saved));  // nothing written

    // "Kalda Cutter", the root of no document, never passes.
    QVERIFY(cutter.openLink());
    QVERIFY(!cutter.writeCustomLanguage(Document()));
    cutter.closeLink();
    QCOMPARE(mismatch.size(), 2);
}

void TestCutterLink::stopEndsAReadQuietly()
{
    Simulator sim({QStringLiteral("--baud"), QStringLiteral("9600")});
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, LinkKind::Serial);
    QSignalSpy closed(&cutter, &CutterLink::closed);
    QTimer::singleShot(700, &cutter, &CutterLink::stop);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!Read(cutter));
    QVERIFY2(clock.elapsed() < 2000, "Stop did not end the wait at once");
    QCOMPARE(closed.size(), 1);
    QVERIFY(!cutter.isOpen());
}

void TestCutterLink::faultsEndTheExchange_data()
{
    QTest::addColumn<LinkKind>("link");
    QTest::addColumn<QString>("fault");
    for (const char *fault : {"silence=3", "garbage", "no-prompt", "long-reply", "hangup"})
        QTest::addRow("serial %s", fault) << LinkKind::Serial << QString::fromLatin1(fault);
    for (const char *fault : {"silence=3", "garbage", "usb-no-cr", "short-usb-write=2", "hangup"})
        QTest::addRow("usb %s", fault) << LinkKind::Usb << QString::fromLatin1(fault);
}

void TestCutterLink::faultsEndTheExchange()
{
    QFETCH(LinkKind, link);
    QFETCH(QString, fault);
    Simulator sim(Fast({QStringLiteral("--fault"), fault}), link == LinkKind::Usb);
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, link);
    cutter.setReplyTimeoutForTests(800);
    QSignalSpy closed(&cutter, &CutterLink::closed);
    QElapsedTimer clock;
    clock.start();
    const auto text = Read(cutter);
    // No language text comes out of a cutter that misbehaves, the link is closed, and the
    // time-out (shortened here) is the longest it takes.
    QVERIFY(!text || !buildDocument(std::string_view(text->constData(), static_cast<std::size_t>(text->size())), true).document);
    QVERIFY(!cutter.isOpen());
    QCOMPARE(closed.size(), 1);
    QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
}

void TestCutterLink::portThatCannotBeOpened()
{
    CutterLink cutter;
    SerialSettings serial;
    serial.port = QStringLiteral("/dev/no-such-cutter");
    cutter.setSerialSettings(serial);
    QSignalSpy failed(&cutter, &CutterLink::openFailed);
    QSignalSpy opened(&cutter, &CutterLink::opened);
    QVERIFY(!cutter.openLink());
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.constFirst().at(0).toString(), QStringLiteral("Access to communicationsport denied"));
    QVERIFY(failed.constFirst().at(1).toString().contains(QStringLiteral("/dev/no-such-cutter")));
    QCOMPARE(opened.size(), 0);

    // No port chosen yet (a first run).
    cutter.setSerialSettings({});
    QVERIFY(!cutter.openLink());
    QVERIFY(failed.constLast().at(1).toString().contains(QStringLiteral("Configure Port")));
}

void TestCutterLink::usbPresentAndAbsent()
{
    CutterLink cutter;
    qputenv("KALDA_USB_SOCKET", "/nonexistent/socket");
    QVERIFY(!cutter.detectUsb());
    QCOMPARE(cutter.linkDescription().left(1), QStringLiteral(" "));
    QVERIFY(!KaldaUsbLibrary::isLibraryLoaded());
    cutter.setUseUsb(true);
    QSignalSpy failed(&cutter, &CutterLink::openFailed);
    QVERIFY(!cutter.openLink());
    QCOMPARE(failed.constFirst().at(0).toString(), QStringLiteral("USB Communication Error"));

    Simulator sim(Fast(), true);
    QVERIFY(sim.ready());
    qputenv("KALDA_USB_SOCKET", sim.socketPath().toLocal8Bit());
    QVERIFY(cutter.detectUsb());
    QCOMPARE(cutter.linkDescription(), QStringLiteral(" USB"));
    QVERIFY(!KaldaUsbLibrary::isLibraryLoaded());  // the presence test unloads it again

    // A library given by a relative name is never looked for in the current folder.
    KaldaUsbLibrary::setLibraryFile(QStringLiteral("libKaldaUSB.so"));
    QVERIFY(!cutter.detectUsb());
    KaldaUsbLibrary::setLibraryFile(kUsbLibraryPath);
}

void TestCutterLink::timeoutsByBaudRate_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<int>("timeout");
    QTest::newRow("2400") << 2400 << false << 60000;
    QTest::newRow("9600") << 9600 << false << 40000;
    QTest::newRow("38400") << 38400 << false << 20000;
    QTest::newRow("other") << 115200 << false << 10000;
    QTest::newRow("usb") << 9600 << true << 10000;
}

void TestCutterLink::timeoutsByBaudRate()
{
    QFETCH(int, baud);
    QFETCH(bool, usb);
    QFETCH(int, timeout);
    CutterLink cutter;
    SerialSettings serial;
    serial.baudRate = baud;
    cutter.setSerialSettings(serial);
    cutter.setUseUsb(usb);
    QCOMPARE(cutter.replyTimeout(), timeout);
}

void TestCutterLink::portDescriptions_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<int>("flow");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("device");
    QTest::newRow("design values") << "COM1" << 9600 << int(Parity::None) << int(StopBits::One)
                                   << int(FlowPreset::Hardware) << " COM1:9600,N,8,1,H" << "/dev/ttyS0";
    QTest::newRow("Xon/Xoff on COM2") << "COM2" << 19200 << int(Parity::None) << int(StopBits::One)
                                      << int(FlowPreset::XonXoff) << " COM2:19200,N,8,1,S" << "/dev/ttyS1";
    QTest::newRow("a device path") << "/dev/ttyUSB0" << 38400 << int(Parity::Even) << int(StopBits::Two)
                                   << int(FlowPreset::None) << " /dev/ttyUSB0:38400,E,8,2,N" << "/dev/ttyUSB0";
    QTest::newRow("one and a half") << "com4" << 2400 << int(Parity::Mark) << int(StopBits::OneAndHalf)
                                    << int(FlowPreset::None) << " com4:2400,M,8,1.5,N" << "/dev/ttyS3";
}

void TestCutterLink::portDescriptions()
{
    QFETCH(QString, port);
    QFETCH(int, baud);
    QFETCH(int, parity);
    QFETCH(int, stopBits);
    QFETCH(int, flow);
    QFETCH(QString, description);
    QFETCH(QString, device);
    SerialSettings serial;
    serial.port = port;
    serial.baudRate = baud;
    serial.parity = static_cast<Parity>(parity);
    serial.stopBits = static_cast<StopBits>(stopBits);
    serial.flow = static_cast<FlowPreset>(flow);
    QCOMPARE(portDescription(serial), description);
    QCOMPARE(devicePath(port), device);
}

void TestCutterLink::serialSettingsSurviveARestart()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("t.ini")), QSettings::IniFormat);
    // A first run: no port, 9600 8N1.
    const SerialSettings first = readSerialSettings(settings);
    QVERIFY(first.port.isEmpty());
    QCOMPARE(first.baudRate, 9600);
    SerialSettings chosen;
    chosen.port = QStringLiteral("/dev/ttyUSB1");
    chosen.baudRate = 250000;  // not one of the dialog's: kept as a custom rate
    chosen.parity = Parity::Odd;
    chosen.stopBits = StopBits::Two;
    chosen.dataBits = 7;
    chosen.flow = FlowPreset::XonXoff;
    writeSerialSettings(settings, chosen);
    QCOMPARE(settings.value(QStringLiteral("ComPort1/CustomBaudRate")).toInt(), 250000);
    QCOMPARE(readSerialSettings(settings), chosen);
    chosen.baudRate = 19200;
    writeSerialSettings(settings, chosen);
    QVERIFY(!settings.contains(QStringLiteral("ComPort1/CustomBaudRate")));
    QCOMPARE(readSerialSettings(settings), chosen);
}

QTEST_GUILESS_MAIN(TestCutterLink)
#include "tst_cutter_link.moc"
