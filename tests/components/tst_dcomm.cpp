/*
 * Tests the serial-port component TDComm, mostly against a pseudo-terminal: such a test makes one,
 * points COM1 of a fresh component at its port end through UsePort, opens the port and plays the
 * other side on the master end. The tests check the line settings the port end keeps, bytes in
 * both directions, how long reads and writes take under the time-outs, the open and close
 * callbacks, and the errors thrown. Errors are compared through ErrorOf as the component's message
 * followed by the errno number. Property defaults, data-bit clamping and device paths need no
 * device, and modemLines needs two real ports joined by a cable.
 */
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <span>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariant>

#include "components/dcomm.h"
#include "components/dcomm_line_state.h"
#include "error_of.h"
#include "line_speed.h"

using TBaudRate = TDComm::TBaudRate;
using TEvent = TDComm::TEvent;
using TFlowControl = TDComm::TFlowControl;
using TParity = TDComm::TParity;
using TPortType = TDComm::TPortType;
using TStopBits = TDComm::TStopBits;

namespace {

// A pseudo-terminal made for one test: the component opens its port end, the test plays the
// other side on the master end.
class PseudoTerminal final {
public:
    // Non-blocking, so read and poll on the master never wait beyond the time this class gives
    // them; O_NOCTTY keeps the terminal from becoming the test process's controlling terminal.
    PseudoTerminal()
        : master_(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK))
    {
        // The port end can be opened by path only after both grantpt and unlockpt succeed; no test
        // can go on without it, so any failure ends the run.
        if (master_ == -1 || ::grantpt(master_) == -1 || ::unlockpt(master_) == -1)
            qFatal("cannot make a pseudo-terminal");
        // The path of the port end, the device the component is told to open.
        path_ = QString::fromLocal8Bit(::ptsname(master_));
    }
    // Closing the master is a hang-up for the port end.
    ~PseudoTerminal() { HangUp(); }
    // Copying is barred so that two objects never close one descriptor.
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    const QString &Path() const { return path_; }

    void Write(const QByteArray &bytes) const
    {
        // A short or failed write ends the run, since the test would otherwise compare against
        // bytes that were never sent.
        if (::write(master_, bytes.constData(), static_cast<std::size_t>(bytes.size())) != bytes.size())
            qFatal("cannot write to the pseudo-terminal");
    }

    // Up to `count` bytes that the port sends within `ms` milliseconds.
    QByteArray Read(qsizetype count, int ms = 2000) const
    {
        QByteArray bytes;
        QElapsedTimer timer;
        timer.start();
        // Each pass waits in poll for the time still left, then reads without blocking at most the
        // bytes still missing, so the result never exceeds `count`. For example, with count 4,
        // "CO" and then "M4" arriving in two bursts take two passes, and the loop ends at 4 bytes.
        while (bytes.size() < count && !timer.hasExpired(ms)) {
            // Never negative: poll would take that as "for ever".
            const auto left = std::max<qint64>(ms - timer.elapsed(), 0);
            pollfd watch{master_, POLLIN, 0};
            ::poll(&watch, 1, static_cast<int>(left));
            char buffer[256];
            // A failed read (-1) or one of 0 bytes adds nothing; the loop then goes on waiting
            // until the time is up.
            const ssize_t got = ::read(master_, buffer, std::min<std::size_t>(sizeof buffer, std::size_t(count - bytes.size())));
            if (got > 0)
                bytes.append(buffer, got);
        }
        return bytes;
    }

    // The port end is open: the master sees no hang-up.
    bool PortHeld() const
    {
        // A zero time-out: poll only reports the present state and never waits.
        pollfd watch{master_, POLLIN, 0};
        ::poll(&watch, 1, 0);
        // Only POLLHUP counts, so bytes waiting to be read on the master do not change the answer.
        return (watch.revents & POLLHUP) == 0;
    }

    // The port end's settings: asked on the master end, a pseudo-terminal answers with them.
    termios Settings() const
    {
        termios settings{};
        if (::tcgetattr(master_, &settings) == -1)
            qFatal("cannot read the pseudo-terminal's settings");
        return settings;
    }
    // Read through termios2, so a rate such as 14400 or 56000 comes back as the number itself.
    unsigned Speed() const { return OutputSpeedOf(master_); }

    void HangUp()
    {
        if (master_ != -1)
            ::close(master_);
        // The -1 makes a second call, such as the destructor's after hangUpFailsRead, do nothing.
        master_ = -1;
    }

private:
    int master_ = -1;
    QString path_;
};

// A component on COM1 of the pseudo-terminal, with short read time-outs.
void UsePort(TDComm &comm, const PseudoTerminal &terminal)
{
    // COM1 is the component's default port, so Open reaches the pseudo-terminal without SetPort. A
    // 200 ms constant with a zero multiplier ends a read that finds too few bytes after about 200
    // ms, instead of the default 5000 ms plus 20 ms per byte.
    comm.SetDevicePath(TPortType::COM1, terminal.Path());
    comm.SetTimeoutReadConstant(200);
    comm.SetTimeoutReadMultiplier(0);
}

// Byte values 0 to 255 in order, so any byte the line alters, drops or adds shows up in a
// comparison.
QByteArray AllByteValues()
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes.append(static_cast<char>(value));
    return bytes;
}

// The text the component's errors are expected to carry: the message, then the errno value in
// decimal.
QString Message(const char *text, int error)
{
    return QString::fromLatin1(text) + QString::number(error);
}

}  // namespace

// Each slot is one test; a slot with a _data partner runs once for each row it adds, taking the
// row's values through QFETCH.
class TestDComm final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void defaults_data();
    void defaults();
    void dataBitsKeptInRange_data();
    void dataBitsKeptInRange();
    void portDevices_data();
    void portDevices();
    void missingDevice();
    void opensTheDeviceOfItsPort();
    void lineSettings_data();
    void lineSettings();
    void rawBytesBothWays();
    void writeReachesTheOtherSide();
    void readTakesWhatCame();
    void readStopsAtThePauseBetweenBytes();
    void readWithNothingWaiting();
    void timeoutsTakeEffectAtOpen();
    void queues();
    void closedPort_data();
    void closedPort();
    void emptyTextWritesNothing();
    void readStringKeepsTheLength();
    void openAgainClosesFirst();
    void failedSetupLeavesThePortFree_data();
    void failedSetupLeavesThePortFree();
    void writeWithoutProgressFails();
    void hangUpFailsRead();
    void portIsNotShared();
    void modemLines_data();
    void modemLines();
};

// One row per property: its name and the value a fresh component reports, written with the type
// the property is expected to have.
void TestDComm::defaults_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("BaudRate") << "BaudRate" << QVariant::fromValue(TBaudRate::br__9600);
    QTest::newRow("Port") << "Port" << QVariant::fromValue(TPortType::COM1);
    QTest::newRow("Parity") << "Parity" << QVariant::fromValue(TParity::prNone);
    QTest::newRow("StopBits") << "StopBits" << QVariant::fromValue(TStopBits::sbOneStopBit);
    QTest::newRow("FlowControl") << "FlowControl" << QVariant::fromValue(TFlowControl::fcNone);
    QTest::newRow("DataBits") << "DataBits" << QVariant(8);
    QTest::newRow("TimeoutReadInterval") << "TimeoutReadInterval" << QVariant(100u);
    QTest::newRow("TimeoutReadMultiplier") << "TimeoutReadMultiplier" << QVariant(20u);
    QTest::newRow("TimeoutReadConstant") << "TimeoutReadConstant" << QVariant(5000u);
    QTest::newRow("TimeoutWriteMultiplier") << "TimeoutWriteMultiplier" << QVariant(20u);
    QTest::newRow("TimeoutWriteConstant") << "TimeoutWriteConstant" << QVariant(5000u);
    QTest::newRow("EventChar") << "EventChar" << QVariant::fromValue('\n');
    QTest::newRow("Events") << "Events"
                            << QVariant::fromValue(TDComm::TEvents{TEvent::evRxChar, TEvent::evTxEmpty, TEvent::evRxFlag,
                                                                   TEvent::evRing, TEvent::evBreak, TEvent::evCTS,
                                                                   TEvent::evDSR, TEvent::evError, TEvent::evRLSD});
    QTest::newRow("EnableDTR") << "EnableDTR" << QVariant(true);
    QTest::newRow("AbortOnError") << "AbortOnError" << QVariant(false);
    QTest::newRow("QueueSizeOutput") << "QueueSizeOutput" << QVariant(8192);
    QTest::newRow("QueueSizeInput") << "QueueSizeInput" << QVariant(8192);
}

// The property is looked up by name through the meta-object. A name that is not a property gives
// an invalid QVariant and fails on the first check rather than in the comparison.
void TestDComm::defaults()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    const TDComm comm;
    const QVariant actual = comm.property(property.toLatin1().constData());
    QVERIFY2(actual.isValid(), "no such property");
    QCOMPARE(actual, value);
    QVERIFY(!comm.IsOpen());
}

// Values below 5 become 5 and values above 8 become 8; 5 to 8 stay as set.
void TestDComm::dataBitsKeptInRange_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("kept");

    QTest::newRow("9 is 8") << 9 << 8;
    QTest::newRow("3 is 5") << 3 << 5;
    QTest::newRow("0 is 5") << 0 << 5;
    QTest::newRow("255 is 8") << 255 << 8;
    for (int bits = 5; bits <= 8; ++bits)
        QTest::addRow("%d", bits) << bits << bits;
}

// Clamping is checked through the setter and again through setProperty, whose true result also
// shows that the property is writable.
void TestDComm::dataBitsKeptInRange()
{
    QFETCH(int, set);
    QFETCH(int, kept);
    TDComm comm;
    comm.SetDataBits(set);
    QCOMPARE(comm.DataBits(), kept);
    QVERIFY(comm.setProperty("DataBits", set));
    QCOMPARE(comm.DataBits(), kept);
}

// By default COM1 to COM4 name /dev/ttyS0 to /dev/ttyS3.
void TestDComm::portDevices_data()
{
    QTest::addColumn<TPortType>("port");
    QTest::addColumn<QString>("device");

    QTest::newRow("COM1") << TPortType::COM1 << "/dev/ttyS0";
    QTest::newRow("COM2") << TPortType::COM2 << "/dev/ttyS1";
    QTest::newRow("COM3") << TPortType::COM3 << "/dev/ttyS2";
    QTest::newRow("COM4") << TPortType::COM4 << "/dev/ttyS3";
}

void TestDComm::portDevices()
{
    QFETCH(TPortType, port);
    QFETCH(QString, device);
    TDComm comm;
    QCOMPARE(comm.DevicePath(port), device);
    // SetDevicePath changes only the path of the port it is given.
    comm.SetDevicePath(port, "/dev/ttyUSB0");
    QCOMPARE(comm.DevicePath(port), QString("/dev/ttyUSB0"));
}

// Open calls OnClose before it tries the device, and OnOpen only after success. A missing device
// therefore leaves just "close" in the list, with ENOENT in the error.
void TestDComm::missingDevice()
{
    TDComm comm;
    comm.SetDevicePath(TPortType::COM1, "/dev/no-such-serial-port");
    QStringList calls;
    comm.OnOpen = [&calls](QObject *) { calls.append("open"); };
    comm.OnClose = [&calls](QObject *) { calls.append("close"); };

    QCOMPARE(ErrorOf([&comm] { comm.Open(); }), Message("Unable to open com port : ", ENOENT));
    QVERIFY(!comm.IsOpen());
    QCOMPARE(calls, QStringList{"close"});
}

void TestDComm::opensTheDeviceOfItsPort()
{
    PseudoTerminal terminal;
    TDComm comm;
    // COM1 stays on a device that is not there: only COM4's device can be the one opened.
    comm.SetDevicePath(TPortType::COM1, "/dev/no-such-serial-port");
    comm.SetDevicePath(TPortType::COM4, terminal.Path());
    comm.SetPort(TPortType::COM4);
    // A pseudo-terminal has no DTR or RTS: the port opens all the same.
    comm.SetEnableDTR(true);
    comm.Open();
    QVERIFY(comm.IsOpen());
    // PortHeld before and after Close shows that the device is held while the port is open and
    // released by Close.
    QVERIFY(terminal.PortHeld());
    QCOMPARE(comm.WriteString("COM4"), 4);
    QCOMPARE(terminal.Read(4), QByteArray("COM4"));
    comm.Close();
    QVERIFY(!comm.IsOpen());
    QVERIFY(!terminal.PortHeld());
}

// Each row gives the rate, the speed the kernel should then report, the frame and flow settings,
// and the cflag and iflag bits they should set among those masked in the test.
void TestDComm::lineSettings_data()
{
    QTest::addColumn<TBaudRate>("rate");
    QTest::addColumn<unsigned>("speed");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<TParity>("parity");
    QTest::addColumn<TStopBits>("stopBits");
    QTest::addColumn<TFlowControl>("flow");
    QTest::addColumn<unsigned>("cflag");  // of CSIZE, PARENB, PARODD, CMSPAR, CSTOPB, CRTSCTS
    QTest::addColumn<unsigned>("iflag");  // of IXON, IXOFF

    const auto row = [](const char *name, TBaudRate rate, unsigned speed, int dataBits, TParity parity,
                        TStopBits stopBits, TFlowControl flow, unsigned cflag, unsigned iflag) {
        QTest::newRow(name) << rate << speed << dataBits << parity << stopBits << flow << cflag << iflag;
    };
    using enum TDComm::TBaudRate;
    using enum TDComm::TParity;
    using enum TDComm::TStopBits;
    using enum TDComm::TFlowControl;
    row("9600 8N1", br__9600, 9600, 8, prNone, sbOneStopBit, fcNone, CS8, 0);
    row("110 7E2", br___110, 110, 7, prEven, sbTwoStopBits, fcNone, CS7 | PARENB | CSTOPB, 0);
    row("300 6O1", br___300, 300, 6, prOdd, sbOneStopBit, fcNone, CS6 | PARENB | PARODD, 0);
    // With CMSPAR the parity bit is fixed: PARODD makes it always 1 (mark) and no PARODD makes it
    // always 0 (space).
    row("600 mark", br___600, 600, 8, prMark, sbOneStopBit, fcNone, CS8 | PARENB | PARODD | CMSPAR, 0);
    row("1200 space", br__1200, 1200, 8, prSpace, sbOneStopBit, fcNone, CS8 | PARENB | CMSPAR, 0);
    // termios has one stop-bit flag; CSTOPB with 5 data bits stands for 1.5 stop bits.
    // failedSetupLeavesThePortFree shows that other pairings are refused.
    row("2400 5N1.5", br__2400, 2400, 5, prNone, sbOne5StopBits, fcNone, CS5 | CSTOPB, 0);
    row("4800 RTS/CTS", br__4800, 4800, 8, prNone, sbOneStopBit, fcRtsCts, CS8 | CRTSCTS, 0);
    row("14400 XON/XOFF", br_14400, 14400, 8, prNone, sbOneStopBit, fcXonXoff, CS8, IXON | IXOFF);
    row("19200", br_19200, 19200, 8, prNone, sbOneStopBit, fcNone, CS8, 0);
    row("38400", br_38400, 38400, 8, prNone, sbOneStopBit, fcNone, CS8, 0);
    row("56000", br_56000, 56000, 8, prNone, sbOneStopBit, fcNone, CS8, 0);
    row("57600", br_57600, 57600, 8, prOdd, sbTwoStopBits, fcRtsCts, CS8 | PARENB | PARODD | CSTOPB | CRTSCTS, 0);
    row("115200", br115200, 115200, 8, prNone, sbOneStopBit, fcXonXoff, CS8, IXON | IXOFF);
}

// The settings are checked twice: as LineStateOf builds them from the properties before Open, and
// as the pseudo-terminal holds them after Open.
void TestDComm::lineSettings()
{
    QFETCH(TBaudRate, rate);
    QFETCH(unsigned, speed);
    QFETCH(int, dataBits);
    QFETCH(TParity, parity);
    QFETCH(TStopBits, stopBits);
    QFETCH(TFlowControl, flow);
    QFETCH(unsigned, cflag);
    QFETCH(unsigned, iflag);
    // Only the frame and flow bits are compared; CREAD, CLOCAL and the rest of cflag are left out.
    constexpr tcflag_t kLineBits = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS;
    // A pseudo-terminal keeps eight data bits without parity whatever it is asked; the rest it keeps.
    constexpr tcflag_t kKeptBits = PARODD | CMSPAR | CSTOPB | CRTSCTS;

    PseudoTerminal terminal;
    TDComm comm;
    UsePort(comm, terminal);
    comm.SetBaudRate(rate);
    comm.SetDataBits(dataBits);
    comm.SetParity(parity);
    comm.SetStopBits(stopBits);
    comm.SetFlowControl(flow);

    const auto asked = LineStateOf(comm);
    // These rows are all valid settings, so the line state must be built.
    QVERIFY(asked.has_value());
    QCOMPARE(asked->settings.c_cflag & kLineBits, cflag);
    QCOMPARE(asked->settings.c_iflag & (IXON | IXOFF), iflag);

    comm.Open();
    const termios applied = terminal.Settings();
    // Compared in bits per second, which also covers the rates that have no termios constant.
    QCOMPARE(terminal.Speed(), speed);
    QCOMPARE(applied.c_cflag & kKeptBits, cflag & kKeptBits);
    QCOMPARE(applied.c_iflag & (IXON | IXOFF), iflag);
    // XON and XOFF are expected to be the usual 17 and 19 in every row, not only in the XON/XOFF
    // ones.
    QCOMPARE(applied.c_cc[VSTART], cc_t(17));
    QCOMPARE(applied.c_cc[VSTOP], cc_t(19));
}

// Every byte must cross unchanged both ways: no line editing, echo, signal characters, output
// processing, CR/NL translation, eighth-bit stripping or XON/XOFF on input.
void TestDComm::rawBytesBothWays()
{
    PseudoTerminal terminal;
    TDComm comm;
    UsePort(comm, terminal);
    comm.Open();

    const termios applied = terminal.Settings();
    QCOMPARE(applied.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), tcflag_t(0));
    QCOMPARE(applied.c_oflag & OPOST, tcflag_t(0));
    QCOMPARE(applied.c_iflag & (ICRNL | INLCR | IGNCR | ISTRIP | IXON), tcflag_t(0));
    // CREAD lets the port receive, and CLOCAL makes it ignore the modem status lines.
    QCOMPARE(applied.c_cflag & (CREAD | CLOCAL), CREAD | CLOCAL);

    const QByteArray bytes = AllByteValues();
    QCOMPARE(comm.WriteString(bytes), bytes.size());
    QCOMPARE(terminal.Read(bytes.size()), bytes);

    terminal.Write(bytes);
    // The buffer is sized first, since ReadString fills only the length the text already has.
    QByteArray received(bytes.size(), '\0');
    QCOMPARE(comm.ReadString(received, received.size()), bytes.size());
    QCOMPARE(received, bytes);
}

void TestDComm::writeReachesTheOtherSide()
{
    PseudoTerminal terminal;
    TDComm comm;
    UsePort(comm, terminal);
    comm.Open();
    const QByteArray bytes("0123456789");
    QCOMPARE(comm.Write(std::span<const char>(bytes.constData(), 10)), 10);
    // Up to 20 bytes are asked for within 300 ms, so exactly ten coming back also shows that
    // nothing more was sent.
    QCOMPARE(terminal.Read(20, 300), bytes);
}

// Read fills the whole array it is given when enough bytes wait; the rest stays queued. Here 13
// bytes are read as 5 and then 8.
void TestDComm::readTakesWhatCame()
{
    PseudoTerminal terminal;
    TDComm comm;
    UsePort(comm, terminal);
    comm.Open();
    terminal.Write("hello, cutter");
    char buffer[5] = {};
    QCOMPARE(comm.Read(buffer), 5);
    QCOMPARE(QByteArray(buffer, 5), QByteArray("hello"));
    char rest[8] = {};
    QCOMPARE(comm.Read(rest), 8);
    QCOMPARE(QByteArray(rest, 8), QByteArray(", cutter"));
}

// The 50 ms interval ends the read at the pause after "abc" with 3 bytes, long before the 5000 ms
// constant would for 10.
void TestDComm::readStopsAtThePauseBetweenBytes()
{
    PseudoTerminal terminal;
    TDComm comm;
    UsePort(comm, terminal);
    comm.SetTimeoutReadConstant(5000);
    comm.SetTimeoutReadInterval(50);
    comm.Open();
    terminal.Write("abc");

    QElapsedTimer timer;
    timer.start();
    char buffer[10] = {};
    QCOMPARE(comm.Read(buffer), 3);
    QCOMPARE(QByteArray(buffer, 3), QByteArray("abc"));
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
}

// The total read time-out is the constant plus the multiplier times the bytes asked for: 150 + 10
// × 5 = 200 ms. An empty read must therefore last at least that, measured in nanoseconds.
void TestDComm::readWithNothingWaiting()
{
    PseudoTerminal terminal;
    TDComm comm;
    UsePort(comm, terminal);
    comm.SetTimeoutReadConstant(150);
    comm.SetTimeoutReadMultiplier(10);
    comm.Open();

    QElapsedTimer timer;
    timer.start();
    char buffer[5] = {};
    QCOMPARE(comm.Read(buffer), 0);
    // 150 ms and 10 ms for each of the 5 bytes asked for.
    QVERIFY2(timer.nsecsElapsed() >= 200'000'000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
}

// The time-outs are taken at Open: the 60-second constant set afterwards does not apply to this
// read, which ends on the 100 ms one.
void TestDComm::timeoutsTakeEffectAtOpen()
{
    PseudoTerminal terminal;
    TDComm comm;
    UsePort(comm, terminal);
    comm.SetTimeoutReadConstant(100);
    comm.Open();
    comm.SetTimeoutReadConstant(60'000);

    QElapsedTimer timer;
    timer.start();
    char buffer[1] = {};
    QCOMPARE(comm.Read(buffer), 0);
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
}

void TestDComm::queues()
{
    PseudoTerminal terminal;
    TDComm comm;
    UsePort(comm, terminal);
    comm.Open();
    QCOMPARE(comm.InQue(), 0);

    terminal.Write("1234567");
    // Retried for a while, since the bytes reach the component's input queue some time after the
    // master's write returns.
    QTRY_COMPARE(comm.InQue(), 7);
    // What a pseudo-terminal is given goes straight to the other side: nothing waits to be sent.
    QCOMPARE(comm.WriteString("abc"), 3);
    QCOMPARE(comm.OutQue(), 0);

    // PurgeIn drops the waiting input, so the read that follows finds nothing and ends on its
    // time-out.
    comm.PurgeIn();
    QCOMPARE(comm.InQue(), 0);
    char buffer[7] = {};
    QCOMPARE(comm.Read(buffer), 0);
    // The bytes have already crossed, so PurgeOut leaves them waiting at the other side.
    comm.PurgeOut();
    QCOMPARE(terminal.Read(3), QByteArray("abc"));
}

void TestDComm::closedPort_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("message");

    QTest::newRow("InQue") << "InQue" << "Unable to read com stat : ";
    QTest::newRow("OutQue") << "OutQue" << "Unable to read com stat : ";
    QTest::newRow("PurgeIn") << "PurgeIn" << "Unable to purge com : ";
    QTest::newRow("PurgeOut") << "PurgeOut" << "Unable to purge com : ";
    QTest::newRow("Read") << "Read" << "Unable to read from port : ";
    QTest::newRow("Write") << "Write" << "Unable to write to port : ";
}

// After Close, each operation throws its own message ending in EBADF's number.
void TestDComm::closedPort()
{
    QFETCH(QString, operation);
    QFETCH(QString, message);

    PseudoTerminal terminal;
    TDComm comm;
    UsePort(comm, terminal);
    comm.Open();
    comm.Close();

    // Picks the operation by name; any name not matched runs the write through WriteString.
    const auto run = [&] {
        char buffer[4] = {};
        if (operation == "InQue")
            comm.InQue();
        else if (operation == "OutQue")
            comm.OutQue();
        else if (operation == "PurgeIn")
            comm.PurgeIn();
        else if (operation == "PurgeOut")
            comm.PurgeOut();
        else if (operation == "Read")
            comm.Read(buffer);
        else
            comm.WriteString("data");
    };
    QCOMPARE(ErrorOf(run), message + QString::number(EBADF));
}

// Nothing is written and 0 returned, even though no port was ever opened.
void TestDComm::emptyTextWritesNothing()
{
    TDComm comm;
    QCOMPARE(comm.WriteString(QByteArray()), 0);
}

// ReadString reads the smaller of count and the text's length into the start of the text and
// leaves the rest. Count 3 into eight dots gives "abc.....", and count 10 into two characters
// reads "de", leaving "f" waiting.
void TestDComm::readStringKeepsTheLength()
{
    PseudoTerminal terminal;
    TDComm comm;
    UsePort(comm, terminal);
    comm.Open();
    terminal.Write("abcdef");

    QByteArray text("........");
    QCOMPARE(comm.ReadString(text, 3), 3);
    QCOMPARE(text, QByteArray("abc....."));
    // Never past the text's end, whatever count says.
    QByteArray shortText("__");
    QCOMPARE(comm.ReadString(shortText, 10), 2);
    QCOMPARE(shortText, QByteArray("de"));
}

// Every Open begins with a Close, so OnClose runs even on the first Open, and a second Open closes
// and reopens. Close on a closed port still calls OnClose, and each callback gets the component
// itself as its sender.
void TestDComm::openAgainClosesFirst()
{
    PseudoTerminal terminal;
    TDComm comm;
    UsePort(comm, terminal);
    QStringList calls;
    comm.OnOpen = [&calls, &comm](QObject *sender) { calls.append(sender == &comm ? "open" : "open by another"); };
    comm.OnClose = [&calls, &comm](QObject *sender) { calls.append(sender == &comm ? "close" : "close by another"); };

    comm.Open();
    QCOMPARE(calls, (QStringList{"close", "open"}));
    comm.Open();
    QCOMPARE(calls, (QStringList{"close", "open", "close", "open"}));
    QVERIFY(comm.IsOpen());
    QCOMPARE(comm.WriteString("again"), 5);
    QCOMPARE(terminal.Read(5), QByteArray("again"));

    comm.Close();
    comm.Close();
    QCOMPARE(calls, (QStringList{"close", "open", "close", "open", "close", "close"}));
    QVERIFY(!comm.IsOpen());
}

void TestDComm::failedSetupLeavesThePortFree_data()
{
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<TStopBits>("stopBits");

    QTest::newRow("1.5 stop bits, 8 data bits") << 8 << TStopBits::sbOne5StopBits;
    QTest::newRow("two stop bits, 5 data bits") << 5 << TStopBits::sbTwoStopBits;
}

// A stop-bit setting that does not fit the data bits fails Open with EINVAL when the line state is
// set. The component stays closed with OnOpen never called, and it opens once the stop bits are
// put right.
void TestDComm::failedSetupLeavesThePortFree()
{
    QFETCH(int, dataBits);
    QFETCH(TStopBits, stopBits);

    PseudoTerminal terminal;
    TDComm comm;
    UsePort(comm, terminal);
    comm.SetDataBits(dataBits);
    comm.SetStopBits(stopBits);
    bool opened = false;
    comm.OnOpen = [&opened](QObject *) { opened = true; };

    QCOMPARE(ErrorOf([&comm] { comm.Open(); }), Message("Unable to set com state : ", EINVAL));
    QVERIFY(!comm.IsOpen());
    QVERIFY(!opened);
    // The device opened before the failing step has been given back.
    QVERIFY(!terminal.PortHeld());

    comm.SetStopBits(TStopBits::sbOneStopBit);
    comm.Open();
    QVERIFY(comm.IsOpen());
    QVERIFY(opened);
    QVERIFY(terminal.PortHeld());
}

// With a 100 ms write constant and a zero multiplier, writing 1 MiB (1 << 20 bytes) to a side
// nobody reads ends in ETIMEDOUT once writes stop taking bytes, well within 5 s.
void TestDComm::writeWithoutProgressFails()
{
    PseudoTerminal terminal;
    TDComm comm;
    UsePort(comm, terminal);
    comm.SetTimeoutWriteConstant(100);
    comm.SetTimeoutWriteMultiplier(0);
    comm.Open();

    // Nobody reads the other side: its buffer fills, then the writes take nothing.
    const QByteArray lots(1 << 20, 'x');
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(ErrorOf([&] { comm.WriteString(lots); }), Message("Unable to write to port : ", ETIMEDOUT));
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    // Some bytes did go through before the buffer filled.
    QVERIFY(!terminal.Read(100, 100).isEmpty());
}

// After the master closes, a read on the port end fails with EIO, and Read throws it as an error.
void TestDComm::hangUpFailsRead()
{
    PseudoTerminal terminal;
    TDComm comm;
    UsePort(comm, terminal);
    comm.Open();
    terminal.HangUp();
    char buffer[4] = {};
    QCOMPARE(ErrorOf([&] { comm.Read(buffer); }), Message("Unable to read from port : ", EIO));
}

void TestDComm::portIsNotShared()
{
    if (::geteuid() == 0)
        QSKIP("the system lets root open a port held by another");
    // The first component holds the device for its own use, so a second Open of the same path
    // fails with EBUSY.
    PseudoTerminal terminal;
    TDComm first;
    UsePort(first, terminal);
    first.Open();
    TDComm second;
    UsePort(second, terminal);
    QCOMPARE(ErrorOf([&second] { second.Open(); }), Message("Unable to open com port : ", EBUSY));
}

void TestDComm::modemLines_data()
{
    QTest::addColumn<TFlowControl>("flow");
    QTest::addColumn<bool>("enableDTR");
    QTest::addColumn<bool>("dtr");

    QTest::newRow("DTR enabled") << TFlowControl::fcNone << true << true;
    QTest::newRow("DTR disabled") << TFlowControl::fcNone << false << false;
    QTest::newRow("XON/XOFF raises DTR") << TFlowControl::fcXonXoff << false << true;
}

// The other port's DSR follows this port's DTR through the cable. The XON/XOFF row expects DTR
// raised even with EnableDTR off.
void TestDComm::modemLines()
{
    // Pseudo-terminals have no modem-control lines: this needs two real ports joined by a
    // null-modem cable (DTR to DSR), named like TESSARO_SERIAL_PAIR="/dev/ttyS0 /dev/ttyS1".
    const QStringList pair = qEnvironmentVariable("TESSARO_SERIAL_PAIR").split(' ', Qt::SkipEmptyParts);
    if (pair.size() != 2)
        QSKIP("no serial port pair named in TESSARO_SERIAL_PAIR");
    QFETCH(TFlowControl, flow);
    QFETCH(bool, enableDTR);
    QFETCH(bool, dtr);

    TDComm comm;
    comm.SetDevicePath(TPortType::COM1, pair.at(0));
    comm.SetFlowControl(flow);
    comm.SetEnableDTR(enableDTR);
    comm.Open();

    // Opened without blocking, so the open does not wait for a carrier on the line.
    const int other = ::open(pair.at(1).toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY2(other != -1, qPrintable(pair.at(1)));
    int lines = 0;
    const int asked = ::ioctl(other, TIOCMGET, &lines);
    ::close(other);
    QCOMPARE(asked, 0);
    QCOMPARE((lines & TIOCM_DSR) != 0, dtr);
}

// Runs the tests with a QCoreApplication only; the moc output is included because TestDComm is
// declared with Q_OBJECT in this file.
QTEST_GUILESS_MAIN(TestDComm)
#include "tst_dcomm.moc"
