// What cutter-sim's links do on the wire: USB replies in several bursts, the serial line read
// at its pace, and the serial line's settings as the program set them.
//
// The settings are made with the termios2 interface (any speed as a number), which cannot
// share a file with <termios.h>.

#include <cerrno>

#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include "sim_harness.h"

namespace {

const QByteArray kPrompt = "\r\n>";

QStringList Fast(const QStringList &more = {})
{
    return QStringList{QStringLiteral("--baud"), kFastBaud} + more;
}

// What arrives on `fd` until `size` bytes have come, cut into bursts: bytes that follow each
// other within 20 ms, the driver library's poll, are one burst.
QList<QByteArray> Bursts(int fd, qsizetype size)
{
    QList<QByteArray> bursts;
    qsizetype got = 0;
    QElapsedTimer sinceLast;
    while (got < size) {
        pollfd watched{fd, POLLIN, 0};
        if (::poll(&watched, 1, 5000) != 1)
            break;
        char buffer[8192];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        if (bursts.isEmpty() || sinceLast.elapsed() > 20)
            bursts.append(QByteArray());
        bursts.last().append(buffer, n);
        got += n;
        sinceLast.start();
    }
    return bursts;
}

// Raw bytes, no echo, no line discipline, the given settings: as a serial port library sets
// a port.
bool Configure(int fd, unsigned baud, int dataBits, char parity, int stopBits,
               const QByteArray &flow)
{
    termios2 settings{};
    if (::ioctl(fd, TCGETS2, &settings) != 0)
        return false;
    settings.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON |
                          IXOFF | IXANY);
    settings.c_oflag &= ~OPOST;
    settings.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    settings.c_cflag &= ~(CBAUD | CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    settings.c_cflag |= CREAD | CLOCAL;
    const std::pair<unsigned, tcflag_t> standard[] = {
        {2400, B2400}, {4800, B4800}, {9600, B9600}, {19200, B19200}, {38400, B38400},
        {57600, B57600}, {115200, B115200}};
    settings.c_cflag |= BOTHER;  // any other speed, as a number
    for (const auto &[speed, code] : standard) {
        if (speed == baud)
            settings.c_cflag = (settings.c_cflag & ~CBAUD) | code;
    }
    settings.c_ispeed = settings.c_ospeed = baud;
    settings.c_cflag |= dataBits == 7 ? CS7 : CS8;
    switch (parity) {
    case 'E': settings.c_cflag |= PARENB; break;
    case 'O': settings.c_cflag |= PARENB | PARODD; break;
    case 'M': settings.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case 'S': settings.c_cflag |= PARENB | CMSPAR; break;
    default: break;
    }
    if (stopBits == 2)
        settings.c_cflag |= CSTOPB;
    if (flow.contains('H'))
        settings.c_cflag |= CRTSCTS;
    if (flow.contains('S'))
        settings.c_iflag |= flow.endsWith("Si") ? IXON : flow.endsWith("So") ? IXOFF : IXON | IXOFF;
    return ::ioctl(fd, TCSETS2, &settings) == 0;
}

// Whether a pseudo-terminal here keeps 7 data bits and parity (Linux forces 8N).
bool KeepsFraming()
{
    const Fd master{::posix_openpt(O_RDWR | O_NOCTTY)};
    if (master.fd < 0 || ::grantpt(master.fd) != 0 || ::unlockpt(master.fd) != 0)
        return false;
    const Fd device{::open(::ptsname(master.fd), O_RDWR | O_NOCTTY)};
    termios2 settings{};
    if (device.fd < 0 || !Configure(device.fd, 9600, 7, 'E', 1, "N") ||
        ::ioctl(master.fd, TCGETS2, &settings) != 0)
        return false;
    return (settings.c_cflag & CSIZE) == CS7 && (settings.c_cflag & PARENB) != 0;
}

// Sends the init command on the device `fd` and waits for its prompt.
bool Init(int fd)
{
    if (::write(fd, "\x1b;@:", 4) != 4)
        return false;
    QByteArray reply;
    while (!reply.endsWith('>')) {
        pollfd watched{fd, POLLIN, 0};
        char buffer[64];
        if (::poll(&watched, 1, 5000) != 1)
            return false;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        reply.append(buffer, n);
    }
    return reply == kPrompt;
}

} // namespace

class TestSimWire final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void usbRepliesInBursts_data();
    void usbRepliesInBursts();
    void pacedReading_data();
    void pacedReading();
    void lineSettingsAsTheProgramSetThem_data();
    void lineSettingsAsTheProgramSetThem();

private:
    // The built-in custom language as block lines, with one text changed.
    QByteArray blockLines_;
};

void TestSimWire::initTestCase()
{
    blockLines_ = BuiltInBlockLinesWithOneChange();
    QVERIFY(!blockLines_.isEmpty());
}

void TestSimWire::usbRepliesInBursts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<QByteArray>>("initBursts");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QList<QByteArray>>("bursts");
    const auto split = [](int parts, const QStringList &more = {}) {
        // Pauses long enough that a busy machine still sees the parts apart.
        return QStringList{QStringLiteral("--usb-split"), QString::number(parts),
                           QStringLiteral("--usb-split-pause"), QStringLiteral("150")} +
               more;
    };
    const QByteArray queryRest = "\r\n2.04 KC-60 Kalda\r\n>";
    QTest::newRow("not split") << QStringList() << QList<QByteArray>{kPrompt} << QByteArray("QUERY.")
                               << QList<QByteArray>{"QUERY." + queryRest};
    QTest::newRow("query in two") << split(2) << QList<QByteArray>{kPrompt} << QByteArray("QUERY.")
                                  << QList<QByteArray>{"QUERY.", queryRest};
    QTest::newRow("query in three") << split(3) << QList<QByteArray>{kPrompt}
                                    << QByteArray("QUERY.")
                                    << QList<QByteArray>{"QUE", "RY.", queryRest};
    // No more parts than bytes before the CR.
    QTest::newRow("query in twelve") << split(12) << QList<QByteArray>{kPrompt}
                                     << QByteArray("QUERY.")
                                     << QList<QByteArray>{"Q", "U", "E", "R", "Y", ".", queryRest};
    QTest::newRow("a language block in three")
        << split(3, {QStringLiteral("--languages"),
                     QStringLiteral(TESSARO_TEST_DATA "/worked_example.cmf")})
        << QList<QByteArray>{kPrompt} << QByteArray("READ_LANGUAGE.")
        << QList<QByteArray>{"  2 \"", "Tool\"",
                             "\r\n 16 \"Pressure\"\r\n  8 \"Offset\"\r\n\r\n  1 \"Media\"\r\n"
                             " 12 \"Width\"\r\n\r\n\r\n>"};
    // Without a CR the cut is before the prompt.
    QTest::newRow("no CR, in three") << split(3, {QStringLiteral("--fault"), QStringLiteral("usb-no-cr")})
                                     << QList<QByteArray>{"\n", ">"} << QByteArray("QUERY.")
                                     << QList<QByteArray>{"QUERY.\n2.04 ", "KC-60 Kalda\n", ">"};
}

void TestSimWire::usbRepliesInBursts()
{
    QFETCH(QStringList, arguments);
    QFETCH(QList<QByteArray>, initBursts);
    QFETCH(QByteArray, command);
    QFETCH(QList<QByteArray>, bursts);
    Simulator sim(Fast(arguments), true);
    QVERIFY(sim.ready());
    qputenv("KALDA_USB_SOCKET", QFile::encodeName(sim.socketPath()));
    const Fd replies{UsbOpenFile("PIPE00")};
    const Fd commands{UsbOpenFile("PIPE01")};
    QVERIFY(replies.fd >= 0 && commands.fd >= 0);

    QCOMPARE(::write(commands.fd, "\x1b;@:", 4), ssize_t(4));
    QCOMPARE(Bursts(replies.fd, initBursts.join().size()), initBursts);
    QCOMPARE(::write(commands.fd, command.constData(), static_cast<std::size_t>(command.size())),
             ssize_t(command.size()));
    QCOMPARE(Bursts(replies.fd, bursts.join().size()), bursts);
    QCOMPARE(sim.terminate(), 0);
}

void TestSimWire::pacedReading_data()
{
    QTest::addColumn<bool>("paced");
    QTest::addColumn<bool>("closeAtOnce");  // close the device as soon as the block is written
    QTest::addColumn<bool>("taken");
    QTest::newRow("paced, the device kept open") << true << false << true;
    QTest::newRow("paced, the device closed at once") << true << true << false;
    QTest::newRow("not paced, the device closed at once") << false << true << true;
}

void TestSimWire::pacedReading()
{
    QFETCH(bool, paced);
    QFETCH(bool, closeAtOnce);
    QFETCH(bool, taken);
    constexpr int baud = 38400;
    QStringList arguments{QStringLiteral("--baud"), QString::number(baud),
                          QStringLiteral("--quiet"), QStringLiteral("200"), QStringLiteral("--verbose")};
    if (paced)
        arguments << QStringLiteral("--paced-reading");
    Simulator sim(arguments);
    QVERIFY(sim.ready());
    auto talk = OpenSerial(sim.devicePath());
    QVERIFY(talk);
    QCOMPARE(talk->exchange("\x1b;@:"), kPrompt);
    QCOMPARE(talk->exchange("SET LANGUAGE CUSTOM."), kPrompt);
    QVERIFY(talk->send("WRITE_LANGUAGE."));
    // The command has come through the line: the block lines alone are timed, or lost.
    QVERIFY2(sim.waitForError("#3 WRITE_LANGUAGE.", 10000), sim.errors().constData());

    QElapsedTimer clock;
    clock.start();
    QVERIFY(talk->send(blockLines_));
    if (closeAtOnce)
        talk->close();
    const QByteArray outcome = taken ? "write taken" : "write refused";
    QVERIFY2(sim.waitForError(outcome, 30000), sim.errors().constData());
    const double wireSeconds = blockLines_.size() * 10.0 / baud;
    if (paced && !closeAtOnce) {
        // The last byte came no sooner than the line could carry it.
        const double took = clock.nsecsElapsed() * 1e-9;
        QVERIFY2(took >= wireSeconds, QByteArray::number(took).constData());
    }
    QCOMPARE(sim.errors().contains("not yet through it; they are lost"), paced && closeAtOnce);
    QCOMPARE(sim.terminate(), 0);
}

void TestSimWire::lineSettingsAsTheProgramSetThem_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<char>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<QByteArray>("flow");
    QTest::newRow("9600 8N1, no flow control") << 9600 << 8 << 'N' << 1 << QByteArray("N");
    QTest::newRow("19200 7E2, hardware") << 19200 << 7 << 'E' << 2 << QByteArray("H");
    QTest::newRow("38400 8O1, XON/XOFF") << 38400 << 8 << 'O' << 1 << QByteArray("S");
    QTest::newRow("115200 8M1") << 115200 << 8 << 'M' << 1 << QByteArray("N");
    QTest::newRow("250000 8N2, a speed of its own") << 250000 << 8 << 'N' << 2 << QByteArray("N");
    QTest::newRow("57600, XON only") << 57600 << 8 << 'N' << 1 << QByteArray("Si");
    QTest::newRow("2400, both kinds") << 2400 << 8 << 'S' << 1 << QByteArray("HS");
}

void TestSimWire::lineSettingsAsTheProgramSetThem()
{
    QFETCH(int, baud);
    QFETCH(int, dataBits);
    QFETCH(char, parity);
    QFETCH(int, stopBits);
    QFETCH(QByteArray, flow);
    const bool framing = KeepsFraming();
    const auto line = [&](int speed) {
        return "line " + QByteArray::number(speed) + "," +
               (framing ? QByteArray(1, parity) + "," + QByteArray::number(dataBits)
                        : QByteArray("-,-")) +
               "," + QByteArray::number(stopBits) + "," + flow + "\n";
    };
    Simulator sim(Fast());
    QVERIFY(sim.ready());
    const QByteArray device = QFile::encodeName(sim.devicePath());
    {
        const Fd port{::open(device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK)};
        QVERIFY(port.fd >= 0);
        QVERIFY(Configure(port.fd, static_cast<unsigned>(baud), dataBits, parity, stopBits, flow));
        QVERIFY(Init(port.fd));
        QTRY_VERIFY2_WITH_TIMEOUT(sim.errors().count(line(baud)) == 1, sim.errors().constData(),
                                  5000);
        // A change is reported without a command.
        QVERIFY(Configure(port.fd, 4800, dataBits, parity, stopBits, flow));
        QTRY_VERIFY2_WITH_TIMEOUT(sim.errors().count(line(4800)) == 1, sim.errors().constData(),
                                  5000);
    }
    // The cutter has seen the device closed before it is opened again.
    QVERIFY2(sim.waitForLinkCloses(1, 10000), sim.errors().constData());

    // The next connection is reported at its first command, though nothing changed.
    const Fd port{::open(device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK)};
    QVERIFY(port.fd >= 0);
    QVERIFY(Configure(port.fd, 4800, dataBits, parity, stopBits, flow));
    QVERIFY(Init(port.fd));
    QTRY_VERIFY2_WITH_TIMEOUT(sim.errors().count(line(4800)) == 2, sim.errors().constData(), 5000);
    QCOMPARE(sim.terminate(), 0);
}

QTEST_GUILESS_MAIN(TestSimWire)
#include "tst_sim_wire.moc"
