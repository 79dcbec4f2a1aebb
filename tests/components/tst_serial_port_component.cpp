/*
 * Checks SerialPortComponent, a serial-port object whose line settings, time-outs, queue sizes and
 * callbacks can be set as Qt properties and members, against POSIX pseudo-terminals. Each
 * PseudoTerminal opens a master end. UsePort points the component's COM1 at the matching port end
 * with short read time-outs. The test then writes and reads the other side and reads the port's
 * settings back through tcgetattr on the master. Failures are checked by comparing what ErrorOf
 * gives for a call with Message, the component's text followed by an errno number. modemLines
 * needs two real ports joined by a cable, and portIsNotShared skips when the second open cannot
 * run as another user.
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
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariant>

#include "components/serial_port_component.h"
#include "components/serial_line_state.h"
#include "../as_nobody.h"
#include "error_of.h"
#include "line_speed.h"

using BaudRate = SerialPortComponent::BaudRate;
using Event = SerialPortComponent::Event;
using FlowControl = SerialPortComponent::FlowControl;
using Parity = SerialPortComponent::Parity;
using PortType = SerialPortComponent::PortType;
using StopBits = SerialPortComponent::StopBits;

namespace {

// A pseudo-terminal made for one test: the component opens its port end, the test plays the
// other side on the master end.
class PseudoTerminal final {
public:
    PseudoTerminal()
        : master_(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK))
    {
        // grantpt and unlockpt must succeed before the port end can be opened, and any failure
        // stops the whole test run.
        if (master_ == -1 || ::grantpt(master_) == -1 || ::unlockpt(master_) == -1)
            qFatal("cannot make a pseudo-terminal");
        // ptsname gives the port end's device path, which is what the component opens.
        path_ = QString::fromLocal8Bit(::ptsname(master_));
    }
    // Closing the master hangs up the port end.
    ~PseudoTerminal() { HangUp(); }
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    const QString &Path() const { return path_; }

    void write(const QByteArray &bytes) const
    {
        // A short write is fatal, since tests compare what arrives with all of bytes.
        if (::write(master_, bytes.constData(), static_cast<std::size_t>(bytes.size())) != bytes.size())
            qFatal("cannot write to the pseudo-terminal");
    }

    // Up to `count` bytes that the port sends within `ms` milliseconds.
    QByteArray read(qsizetype count, int ms = 2000) const
    {
        QByteArray bytes;
        QElapsedTimer timer;
        timer.start();
        // Returns as soon as count bytes are in, and otherwise after at most ms milliseconds,
        // which lets a test show that nothing more came.
        while (bytes.size() < count && !timer.hasExpired(ms)) {
            // Never negative: poll would take that as "for ever".
            const auto left = std::max<qint64>(ms - timer.elapsed(), 0);
            pollfd watch{master_, POLLIN, 0};
            ::poll(&watch, 1, static_cast<int>(left));
            char buffer[256];
            // Reads no more than is still wanted, so later bytes stay for the next call. With
            // nothing there, the non-blocking read gives -1 and the loop polls again.
            const ssize_t got = ::read(master_, buffer, std::min<std::size_t>(sizeof buffer, std::size_t(count - bytes.size())));
            if (got > 0)
                bytes.append(buffer, got);
        }
        return bytes;
    }

    // The port end is open: the master sees no hang-up.
    bool PortHeld() const
    {
        // A zero time-out makes the poll a quick check. The master reports POLLHUP while no handle
        // holds the port end.
        pollfd watch{master_, POLLIN, 0};
        ::poll(&watch, 1, 0);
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
    unsigned Speed() const { return OutputSpeedOf(master_); }

    void HangUp()
    {
        // master_ is reset to -1 so that a later HangUp or the destructor does not close it twice.
        // After this, reads on the port end fail, as hangUpFailsRead checks.
        if (master_ != -1)
            ::close(master_);
        master_ = -1;
    }

private:
    int master_ = -1;
    QString path_;
};

// A component on COM1 of the pseudo-terminal, with short read time-outs.
void UsePort(SerialPortComponent &comm, const PseudoTerminal &terminal)
{
    // A 200 ms constant and no multiplier end a read that waits for missing bytes in about 200 ms.
    // The defaults would take 5000 ms plus 20 ms a byte.
    comm.setDevicePath(PortType::COM1, terminal.Path());
    comm.setTimeoutReadConstant(200);
    comm.setTimeoutReadMultiplier(0);
}

// All 256 byte values, control bytes included, which a terminal not in raw mode would change or
// act on.
QByteArray AllByteValues()
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes.append(static_cast<char>(value));
    return bytes;
}

QString Message(const char *text, int error)
{
    // The component's error text followed by the errno number, such as ENOENT's value for a
    // missing device.
    return QString::fromLatin1(text) + QString::number(error);
}

}  // namespace

class TestSerialPortComponent final : public QObject {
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
    void readTimeouts_data();
    void readTimeouts();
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

void TestSerialPortComponent::defaults_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");

    // Each row reads one property by name through QObject::property, so it checks both that the
    // property exists and its default value.
    QTest::newRow("baudRate") << "baudRate" << QVariant::fromValue(BaudRate::Baud9600);
    QTest::newRow("port") << "port" << QVariant::fromValue(PortType::COM1);
    QTest::newRow("parity") << "parity" << QVariant::fromValue(Parity::None);
    QTest::newRow("stopBits") << "stopBits" << QVariant::fromValue(StopBits::One);
    QTest::newRow("flowControl") << "flowControl" << QVariant::fromValue(FlowControl::None);
    QTest::newRow("dataBits") << "dataBits" << QVariant(8);
    QTest::newRow("timeoutReadInterval") << "timeoutReadInterval" << QVariant(100u);
    QTest::newRow("timeoutReadMultiplier") << "timeoutReadMultiplier" << QVariant(20u);
    QTest::newRow("timeoutReadConstant") << "timeoutReadConstant" << QVariant(5000u);
    QTest::newRow("timeoutWriteMultiplier") << "timeoutWriteMultiplier" << QVariant(20u);
    QTest::newRow("timeoutWriteConstant") << "timeoutWriteConstant" << QVariant(5000u);
    QTest::newRow("eventChar") << "eventChar" << QVariant::fromValue('\n');
    QTest::newRow("events") << "events"
                            << QVariant::fromValue(SerialPortComponent::Events{Event::RxChar, Event::TxEmpty, Event::RxFlag,
                                                                   Event::Ring, Event::Break, Event::Cts,
                                                                   Event::Dsr, Event::Error, Event::Rlsd});
    QTest::newRow("enableDtr") << "enableDtr" << QVariant(true);
    QTest::newRow("abortOnError") << "abortOnError" << QVariant(false);
    QTest::newRow("queueSizeOutput") << "queueSizeOutput" << QVariant(8192);
    QTest::newRow("queueSizeInput") << "queueSizeInput" << QVariant(8192);
}

void TestSerialPortComponent::defaults()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    const SerialPortComponent comm;
    const QVariant actual = comm.property(property.toLatin1().constData());
    QVERIFY2(actual.isValid(), "no such property");
    QCOMPARE(actual, value);
    // Constructing the component opens nothing.
    QVERIFY(!comm.isOpen());
}

void TestSerialPortComponent::dataBitsKeptInRange_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("kept");

    // Values below 5 are raised to 5, values above 8 are lowered to 8, and 5 to 8 are kept.
    QTest::newRow("9 is 8") << 9 << 8;
    QTest::newRow("3 is 5") << 3 << 5;
    QTest::newRow("0 is 5") << 0 << 5;
    QTest::newRow("255 is 8") << 255 << 8;
    for (int bits = 5; bits <= 8; ++bits)
        QTest::addRow("%d", bits) << bits << bits;
}

void TestSerialPortComponent::dataBitsKeptInRange()
{
    QFETCH(int, set);
    QFETCH(int, kept);
    SerialPortComponent comm;
    comm.setDataBits(set);
    QCOMPARE(comm.dataBits(), kept);
    // The property route clamps the same way; setProperty returns true because the property exists
    // and can be written.
    QVERIFY(comm.setProperty("dataBits", set));
    QCOMPARE(comm.dataBits(), kept);
}

void TestSerialPortComponent::portDevices_data()
{
    QTest::addColumn<PortType>("port");
    QTest::addColumn<QString>("device");

    // COM1 to COM4 start on /dev/ttyS0 to /dev/ttyS3, and setDevicePath changes the path of one
    // port only.
    QTest::newRow("COM1") << PortType::COM1 << "/dev/ttyS0";
    QTest::newRow("COM2") << PortType::COM2 << "/dev/ttyS1";
    QTest::newRow("COM3") << PortType::COM3 << "/dev/ttyS2";
    QTest::newRow("COM4") << PortType::COM4 << "/dev/ttyS3";
}

void TestSerialPortComponent::portDevices()
{
    QFETCH(PortType, port);
    QFETCH(QString, device);
    SerialPortComponent comm;
    QCOMPARE(comm.devicePath(port), device);
    comm.setDevicePath(port, "/dev/ttyUSB0");
    QCOMPARE(comm.devicePath(port), QString("/dev/ttyUSB0"));
}

void TestSerialPortComponent::missingDevice()
{
    SerialPortComponent comm;
    comm.setDevicePath(PortType::COM1, "/dev/no-such-serial-port");
    QStringList calls;
    comm.onOpen = [&calls](QObject *) { calls.append("open"); };
    comm.onClose = [&calls](QObject *) { calls.append("close"); };

    // The open fails with ENOENT and leaves the port closed.
    QCOMPARE(ErrorOf([&comm] { comm.open(); }), Message("Unable to open com port : ", ENOENT));
    QVERIFY(!comm.isOpen());
    // open calls onClose before trying, as openAgainClosesFirst shows, but calls onOpen only after
    // success.
    QCOMPARE(calls, QStringList{"close"});
}

void TestSerialPortComponent::opensTheDeviceOfItsPort()
{
    PseudoTerminal terminal;
    SerialPortComponent comm;
    // COM1 stays on a device that is not there: only COM4's device can be the one opened.
    comm.setDevicePath(PortType::COM1, "/dev/no-such-serial-port");
    comm.setDevicePath(PortType::COM4, terminal.Path());
    comm.setPort(PortType::COM4);
    // A pseudo-terminal has no DTR or RTS: the port opens all the same.
    comm.setEnableDtr(true);
    comm.open();
    // The pseudo-terminal sees its port end held and the written bytes arrive on the master; close
    // gives the port end back.
    QVERIFY(comm.isOpen());
    QVERIFY(terminal.PortHeld());
    QCOMPARE(comm.writeString("COM4"), 4);
    QCOMPARE(terminal.read(4), QByteArray("COM4"));
    comm.close();
    QVERIFY(!comm.isOpen());
    QVERIFY(!terminal.PortHeld());
}

void TestSerialPortComponent::lineSettings_data()
{
    QTest::addColumn<BaudRate>("rate");
    QTest::addColumn<unsigned>("speed");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<Parity>("parity");
    QTest::addColumn<StopBits>("stopBits");
    QTest::addColumn<FlowControl>("flow");
    QTest::addColumn<unsigned>("cflag");  // of CSIZE, PARENB, PARODD, CMSPAR, CSTOPB, CRTSCTS
    QTest::addColumn<unsigned>("iflag");  // of IXON, IXOFF

    // Adds one named row. The flag columns hold only the bits that the masks in lineSettings keep.
    const auto row = [](const char *name, BaudRate rate, unsigned speed, int dataBits, Parity parity,
                        StopBits stopBits, FlowControl flow, unsigned cflag, unsigned iflag) {
        QTest::newRow(name) << rate << speed << dataBits << parity << stopBits << flow << cflag << iflag;
    };
    using enum SerialPortComponent::BaudRate;
    row("9600 8N1", Baud9600, 9600, 8, Parity::None, StopBits::One, FlowControl::None, CS8, 0);
    // Even parity sets PARENB, odd adds PARODD, mark sets PARENB, PARODD and CMSPAR, and space
    // sets PARENB and CMSPAR. Two stop bits, and 1.5 with 5 data bits, set CSTOPB. RTS/CTS sets
    // CRTSCTS, and XON/XOFF sets IXON and IXOFF.
    row("110 7E2", Baud110, 110, 7, Parity::Even, StopBits::Two, FlowControl::None, CS7 | PARENB | CSTOPB, 0);
    row("300 6O1", Baud300, 300, 6, Parity::Odd, StopBits::One, FlowControl::None, CS6 | PARENB | PARODD, 0);
    row("600 mark", Baud600, 600, 8, Parity::Mark, StopBits::One, FlowControl::None, CS8 | PARENB | PARODD | CMSPAR, 0);
    row("1200 space", Baud1200, 1200, 8, Parity::Space, StopBits::One, FlowControl::None, CS8 | PARENB | CMSPAR, 0);
    row("2400 5N1.5", Baud2400, 2400, 5, Parity::None, StopBits::OneAndHalf, FlowControl::None, CS5 | CSTOPB, 0);
    row("4800 RTS/CTS", Baud4800, 4800, 8, Parity::None, StopBits::One, FlowControl::RtsCts, CS8 | CRTSCTS, 0);
    row("14400 XON/XOFF", Baud14400, 14400, 8, Parity::None, StopBits::One, FlowControl::XonXoff, CS8, IXON | IXOFF);
    row("19200", Baud19200, 19200, 8, Parity::None, StopBits::One, FlowControl::None, CS8, 0);
    row("38400", Baud38400, 38400, 8, Parity::None, StopBits::One, FlowControl::None, CS8, 0);
    row("56000", Baud56000, 56000, 8, Parity::None, StopBits::One, FlowControl::None, CS8, 0);
    row("57600", Baud57600, 57600, 8, Parity::Odd, StopBits::Two, FlowControl::RtsCts, CS8 | PARENB | PARODD | CSTOPB | CRTSCTS, 0);
    row("115200", Baud115200, 115200, 8, Parity::None, StopBits::One, FlowControl::XonXoff, CS8, IXON | IXOFF);
}

void TestSerialPortComponent::lineSettings()
{
    QFETCH(BaudRate, rate);
    QFETCH(unsigned, speed);
    QFETCH(int, dataBits);
    QFETCH(Parity, parity);
    QFETCH(StopBits, stopBits);
    QFETCH(FlowControl, flow);
    QFETCH(unsigned, cflag);
    QFETCH(unsigned, iflag);
    constexpr tcflag_t kLineBits = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS;
    // A pseudo-terminal keeps eight data bits without parity whatever it is asked; the rest it keeps.
    constexpr tcflag_t kKeptBits = PARODD | CMSPAR | CSTOPB | CRTSCTS;

    PseudoTerminal terminal;
    SerialPortComponent comm;
    UsePort(comm, terminal);
    comm.setBaudRate(rate);
    comm.setDataBits(dataBits);
    comm.setParity(parity);
    comm.setStopBits(stopBits);
    comm.setFlowControl(flow);

    // lineStateOf gives the settings the component would apply, checked here before the port is
    // open.
    const auto asked = lineStateOf(comm);
    QVERIFY(asked.has_value());
    QCOMPARE(asked->settings.c_cflag & kLineBits, cflag);
    QCOMPARE(asked->settings.c_iflag & (IXON | IXOFF), iflag);

    // After open, the settings read on the master show what the port end was actually given.
    comm.open();
    const termios applied = terminal.Settings();
    QCOMPARE(terminal.Speed(), speed);
    QCOMPARE(applied.c_cflag & kKeptBits, cflag & kKeptBits);
    QCOMPARE(applied.c_iflag & (IXON | IXOFF), iflag);
    // In every row the start and stop characters are 17 and 19, the XON and XOFF bytes.
    QCOMPARE(applied.c_cc[VSTART], cc_t(17));
    QCOMPARE(applied.c_cc[VSTOP], cc_t(19));
}

void TestSerialPortComponent::rawBytesBothWays()
{
    PseudoTerminal terminal;
    SerialPortComponent comm;
    UsePort(comm, terminal);
    comm.open();

    const termios applied = terminal.Settings();
    // Raw mode: no line editing, echo, signal keys or extended input processing; no output
    // processing; no CR and NL translation, no stripping to 7 bits and no XON/XOFF when flow
    // control is None. The receiver is on and modem status lines are ignored.
    QCOMPARE(applied.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), tcflag_t(0));
    QCOMPARE(applied.c_oflag & OPOST, tcflag_t(0));
    QCOMPARE(applied.c_iflag & (ICRNL | INLCR | IGNCR | ISTRIP | IXON), tcflag_t(0));
    QCOMPARE(applied.c_cflag & (CREAD | CLOCAL), CREAD | CLOCAL);

    const QByteArray bytes = AllByteValues();
    // All 256 values go out and come back unchanged, and readString fills the whole buffer.
    QCOMPARE(comm.writeString(bytes), bytes.size());
    QCOMPARE(terminal.read(bytes.size()), bytes);

    terminal.write(bytes);
    QByteArray received(bytes.size(), '\0');
    QCOMPARE(comm.readString(received, received.size()), bytes.size());
    QCOMPARE(received, bytes);
}

void TestSerialPortComponent::writeReachesTheOtherSide()
{
    PseudoTerminal terminal;
    SerialPortComponent comm;
    UsePort(comm, terminal);
    comm.open();
    const QByteArray bytes("0123456789");
    // Asking the master for 20 bytes within 300 ms returns only the ten written, so nothing extra
    // was sent.
    QCOMPARE(comm.write(std::span<const char>(bytes.constData(), 10)), 10);
    QCOMPARE(terminal.read(20, 300), bytes);
}

void TestSerialPortComponent::readTakesWhatCame()
{
    PseudoTerminal terminal;
    SerialPortComponent comm;
    UsePort(comm, terminal);
    comm.open();
    terminal.write("hello, cutter");
    char buffer[5] = {};
    // read takes the array's size as the count: first five of the thirteen bytes, then the next
    // eight.
    QCOMPARE(comm.read(buffer), 5);
    QCOMPARE(QByteArray(buffer, 5), QByteArray("hello"));
    char rest[8] = {};
    QCOMPARE(comm.read(rest), 8);
    QCOMPARE(QByteArray(rest, 8), QByteArray(", cutter"));
}

void TestSerialPortComponent::readTimeouts_data()
{
    QTest::addColumn<quint32>("constant");  // the read time-outs of the port as it opens, in ms
    QTest::addColumn<quint32>("multiplier");
    QTest::addColumn<quint32>("interval");
    QTest::addColumn<qint64>("constantWhileOpen");  // then set while it is open; -1: none
    QTest::addColumn<QByteArray>("waiting");        // what the other side has sent
    QTest::addColumn<int>("asked");                 // the bytes the read asks for
    QTest::addColumn<int>("leastMs");               // the read takes at least this long
    QTest::addColumn<int>("mostMs");                // and less than this: far below a wrong wait

    // With a 50 ms interval, the read ends soon after abc arrives and returns 3 of the 10 bytes
    // asked for, long before the 5000 ms constant.
    QTest::newRow("the pause between bytes ends the read, not the constant")
            << 5000u << 0u << 50u << qint64(-1) << QByteArray("abc") << 10 << 0 << 2000;
    // 150 ms and 10 ms for each of the 5 bytes asked for.
    QTest::newRow("nothing waiting: the constant and the multiplier for each byte")
            << 150u << 10u << 100u << qint64(-1) << QByteArray() << 5 << 200 << 3000;
    // The 60000 ms constant set while the port is open must not apply; the 100 ms in force at open
    // still ends the read well under 3 s.
    QTest::newRow("time-outs set while open take effect at the next open")
            << 100u << 0u << 100u << qint64(60'000) << QByteArray() << 1 << 0 << 3000;
}

void TestSerialPortComponent::readTimeouts()
{
    QFETCH(quint32, constant);
    QFETCH(quint32, multiplier);
    QFETCH(quint32, interval);
    QFETCH(qint64, constantWhileOpen);
    QFETCH(QByteArray, waiting);
    QFETCH(int, asked);
    QFETCH(int, leastMs);
    QFETCH(int, mostMs);
    PseudoTerminal terminal;
    SerialPortComponent comm;
    UsePort(comm, terminal);
    comm.setTimeoutReadConstant(constant);
    comm.setTimeoutReadMultiplier(multiplier);
    comm.setTimeoutReadInterval(interval);
    comm.open();
    // A row's -1 means no change while open.
    if (constantWhileOpen >= 0)
        comm.setTimeoutReadConstant(static_cast<quint32>(constantWhileOpen));
    if (!waiting.isEmpty())
        terminal.write(waiting);

    QElapsedTimer timer;
    timer.start();
    QByteArray buffer(asked, '\0');
    const qsizetype got = comm.read(std::span<char>(buffer.data(), static_cast<std::size_t>(asked)));
    const qint64 tookNs = timer.nsecsElapsed();
    // The read returns what was waiting, up to what was asked, and nothing else.
    QCOMPARE(got, std::min<qsizetype>(waiting.size(), asked));
    QCOMPARE(buffer.left(got), waiting.left(asked));
    // The time is measured in nanoseconds; the message gives the milliseconds taken.
    QVERIFY2(tookNs >= leastMs * 1'000'000LL, qPrintable(QString::number(tookNs / 1'000'000)));
    QVERIFY2(tookNs < mostMs * 1'000'000LL, qPrintable(QString::number(tookNs / 1'000'000)));
}

void TestSerialPortComponent::queues()
{
    PseudoTerminal terminal;
    SerialPortComponent comm;
    UsePort(comm, terminal);
    comm.open();
    QCOMPARE(comm.bytesWaitingIn(), 0);

    terminal.write("1234567");
    // QTRY_COMPARE waits while the bytes travel from the master to the port end.
    QTRY_COMPARE(comm.bytesWaitingIn(), 7);
    // What a pseudo-terminal is given goes straight to the other side: nothing waits to be sent.
    QCOMPARE(comm.writeString("abc"), 3);
    QCOMPARE(comm.bytesWaitingOut(), 0);

    // purgeInput drops the seven waiting bytes, so the read finds nothing and returns 0 after the
    // 200 ms constant.
    comm.purgeInput();
    QCOMPARE(comm.bytesWaitingIn(), 0);
    char buffer[7] = {};
    QCOMPARE(comm.read(buffer), 0);
    // purgeOutput does not take back bytes already handed on: the master still reads abc.
    comm.purgeOutput();
    QCOMPARE(terminal.read(3), QByteArray("abc"));
}

void TestSerialPortComponent::closedPort_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("message");

    // Each operation on a closed port fails with EBADF and its own message.
    QTest::newRow("inQue") << "inQue" << "Unable to read com stat : ";
    QTest::newRow("outQue") << "outQue" << "Unable to read com stat : ";
    QTest::newRow("purgeIn") << "purgeIn" << "Unable to purge com : ";
    QTest::newRow("purgeOut") << "purgeOut" << "Unable to purge com : ";
    QTest::newRow("read") << "read" << "Unable to read from port : ";
    QTest::newRow("write") << "write" << "Unable to write to port : ";
}

void TestSerialPortComponent::closedPort()
{
    QFETCH(QString, operation);
    QFETCH(QString, message);

    PseudoTerminal terminal;
    SerialPortComponent comm;
    UsePort(comm, terminal);
    comm.open();
    comm.close();

    // Wrapped in a lambda so that ErrorOf can run it; results are discarded.
    const auto run = [&] {
        char buffer[4] = {};
        if (operation == "inQue")
            comm.bytesWaitingIn();
        else if (operation == "outQue")
            comm.bytesWaitingOut();
        else if (operation == "purgeIn")
            comm.purgeInput();
        else if (operation == "purgeOut")
            comm.purgeOutput();
        else if (operation == "read")
            comm.read(buffer);
        else
            comm.writeString("data");
    };
    QCOMPARE(ErrorOf(run), message + QString::number(EBADF));
}

void TestSerialPortComponent::emptyTextWritesNothing()
{
    SerialPortComponent comm;
    // Unlike closedPort's write, an empty text on a port never opened returns 0 without an error.
    QCOMPARE(comm.writeString(QByteArray()), 0);
}

void TestSerialPortComponent::readStringKeepsTheLength()
{
    PseudoTerminal terminal;
    SerialPortComponent comm;
    UsePort(comm, terminal);
    comm.open();
    terminal.write("abcdef");

    QByteArray text("........");
    // readString fills the first count bytes and leaves the rest of text as it was.
    QCOMPARE(comm.readString(text, 3), 3);
    QCOMPARE(text, QByteArray("abc....."));
    // Never past the text's end, whatever count says.
    QByteArray shortText("__");
    QCOMPARE(comm.readString(shortText, 10), 2);
    QCOMPARE(shortText, QByteArray("de"));
}

void TestSerialPortComponent::openAgainClosesFirst()
{
    PseudoTerminal terminal;
    SerialPortComponent comm;
    UsePort(comm, terminal);
    QStringList calls;
    // Each callback records whether its sender is the component itself.
    comm.onOpen = [&calls, &comm](QObject *sender) { calls.append(sender == &comm ? "open" : "open by another"); };
    comm.onClose = [&calls, &comm](QObject *sender) { calls.append(sender == &comm ? "close" : "close by another"); };

    // Every open starts with onClose, even on a closed port, and ends with onOpen. A second open
    // closes the first handle before opening again.
    comm.open();
    QCOMPARE(calls, (QStringList{"close", "open"}));
    comm.open();
    QCOMPARE(calls, (QStringList{"close", "open", "close", "open"}));
    QVERIFY(comm.isOpen());
    QCOMPARE(comm.writeString("again"), 5);
    QCOMPARE(terminal.read(5), QByteArray("again"));

    comm.close();
    // close on a port that is already closed still calls onClose.
    comm.close();
    QCOMPARE(calls, (QStringList{"close", "open", "close", "open", "close", "close"}));
    QVERIFY(!comm.isOpen());
}

void TestSerialPortComponent::failedSetupLeavesThePortFree_data()
{
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<StopBits>("stopBits");

    // 1.5 stop bits with 8 data bits and two stop bits with 5 data bits are refused, while
    // lineSettings shows 1.5 with 5 and two with 7 or 8 accepted.
    QTest::newRow("1.5 stop bits, 8 data bits") << 8 << StopBits::OneAndHalf;
    QTest::newRow("two stop bits, 5 data bits") << 5 << StopBits::Two;
}

void TestSerialPortComponent::failedSetupLeavesThePortFree()
{
    QFETCH(int, dataBits);
    QFETCH(StopBits, stopBits);

    PseudoTerminal terminal;
    SerialPortComponent comm;
    UsePort(comm, terminal);
    comm.setDataBits(dataBits);
    comm.setStopBits(stopBits);
    bool opened = false;
    comm.onOpen = [&opened](QObject *) { opened = true; };

    // open fails with EINVAL, the port stays closed and onOpen is never called.
    QCOMPARE(ErrorOf([&comm] { comm.open(); }), Message("Unable to set com state : ", EINVAL));
    QVERIFY(!comm.isOpen());
    QVERIFY(!opened);
    // The device opened before the failing step has been given back.
    QVERIFY(!terminal.PortHeld());

    // With one stop bit, the same component opens the same device.
    comm.setStopBits(StopBits::One);
    comm.open();
    QVERIFY(comm.isOpen());
    QVERIFY(opened);
    QVERIFY(terminal.PortHeld());
}

void TestSerialPortComponent::writeWithoutProgressFails()
{
    PseudoTerminal terminal;
    SerialPortComponent comm;
    UsePort(comm, terminal);
    // A 100 ms write constant and no multiplier make a write that stops making progress fail in
    // about that time.
    comm.setTimeoutWriteConstant(100);
    comm.setTimeoutWriteMultiplier(0);
    comm.open();

    // Nobody reads the other side: its buffer fills, then the writes take nothing.
    const QByteArray lots(1 << 20, 'x');
    QElapsedTimer timer;
    timer.start();
    // The write of one MiB fails with ETIMEDOUT within 5 s instead of blocking.
    QCOMPARE(ErrorOf([&] { comm.writeString(lots); }), Message("Unable to write to port : ", ETIMEDOUT));
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    // Some of the bytes got through before the buffer filled.
    QVERIFY(!terminal.read(100, 100).isEmpty());
}

void TestSerialPortComponent::hangUpFailsRead()
{
    PseudoTerminal terminal;
    SerialPortComponent comm;
    UsePort(comm, terminal);
    comm.open();
    // Closing the master hangs up the port end, and the next read fails with EIO.
    terminal.HangUp();
    char buffer[4] = {};
    QCOMPARE(ErrorOf([&] { comm.read(buffer); }), Message("Unable to read from port : ", EIO));
}

// A second open of a port that another handle holds is refused, as for every user but root,
// whom the system lets through: the second opener runs as "nobody".
void TestSerialPortComponent::portIsNotShared()
{
    PseudoTerminal terminal;
    // Run as root, the test hands the port to nobody, so that only the other hold keeps it out.
    if (::geteuid() == 0)
        QCOMPARE(::chown(QFile::encodeName(terminal.Path()).constData(), kNobody, kNobodyGroup), 0);
    SerialPortComponent first;
    UsePort(first, terminal);
    first.open();
    SerialPortComponent second;
    UsePort(second, terminal);
    const AsNobody nobody;
    if (!nobody.checksHold())
        QSKIP("the port cannot be opened as another user here, and root opens a port held by another");
    // The second handle is refused with EBUSY while the first still holds the port.
    QCOMPARE(ErrorOf([&second] { second.open(); }), Message("Unable to open com port : ", EBUSY));
    QVERIFY(!second.isOpen());
    // Only the other handle's hold kept it out: given back, the port opens for it.
    first.close();
    second.open();
    QVERIFY(second.isOpen());
    QCOMPARE(second.writeString("mine"), 4);
    QCOMPARE(terminal.read(4), QByteArray("mine"));
}

void TestSerialPortComponent::modemLines_data()
{
    QTest::addColumn<FlowControl>("flow");
    QTest::addColumn<bool>("enableDTR");
    QTest::addColumn<bool>("dtr");

    QTest::newRow("DTR enabled") << FlowControl::None << true << true;
    QTest::newRow("DTR disabled") << FlowControl::None << false << false;
    // XON/XOFF raises DTR even when DTR is not enabled.
    QTest::newRow("XON/XOFF raises DTR") << FlowControl::XonXoff << false << true;
}

void TestSerialPortComponent::modemLines()
{
    // Pseudo-terminals have no modem-control lines: this needs two real ports joined by a
    // null-modem cable (DTR to DSR), named like TESSARO_SERIAL_PAIR="/dev/ttyS0 /dev/ttyS1".
    const QStringList pair = qEnvironmentVariable("TESSARO_SERIAL_PAIR").split(' ', Qt::SkipEmptyParts);
    if (pair.size() != 2)
        QSKIP("no serial port pair named in TESSARO_SERIAL_PAIR");
    QFETCH(FlowControl, flow);
    QFETCH(bool, enableDTR);
    QFETCH(bool, dtr);

    SerialPortComponent comm;
    comm.setDevicePath(PortType::COM1, pair.at(0));
    comm.setFlowControl(flow);
    comm.setEnableDtr(enableDTR);
    comm.open();

    // The other port is opened non-blocking, without becoming a controlling terminal, only to read
    // its modem lines.
    const int other = ::open(pair.at(1).toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY2(other != -1, qPrintable(pair.at(1)));
    int lines = 0;
    // The descriptor is closed right after the ioctl, before any check, so a failing QCOMPARE
    // cannot leave it open.
    const int asked = ::ioctl(other, TIOCMGET, &lines);
    ::close(other);
    QCOMPARE(asked, 0);
    // DSR on the other port follows this port's DTR through the cable.
    QCOMPARE((lines & TIOCM_DSR) != 0, dtr);
}

// A test runner with no GUI application, since no widgets are used.
QTEST_GUILESS_MAIN(TestSerialPortComponent)
#include "tst_serial_port_component.moc"
