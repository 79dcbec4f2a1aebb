#include "components/serial_port_component.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

#include "components/component_error.h"
#include "components/serial_line_state.h"
#include "components/serial_other_speed.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr char kOpenFailed[] = QT_TRANSLATE_NOOP("SerialPortComponent", "Unable to open com port");
constexpr char kSetStateFailed[] = QT_TRANSLATE_NOOP("SerialPortComponent", "Unable to set com state");
constexpr char kSetTimeoutsFailed[] = QT_TRANSLATE_NOOP("SerialPortComponent", "Unable to set com timeouts");
constexpr char kReadStatFailed[] = QT_TRANSLATE_NOOP("SerialPortComponent", "Unable to read com stat");
constexpr char kWriteFailed[] = QT_TRANSLATE_NOOP("SerialPortComponent", "Unable to write to port");
constexpr char kReadFailed[] = QT_TRANSLATE_NOOP("SerialPortComponent", "Unable to read from port");
constexpr char kPurgeFailed[] = QT_TRANSLATE_NOOP("SerialPortComponent", "Unable to purge com");

constexpr quint32 kReturnAtOnce = 0xFFFFFFFF;

[[noreturn]] void fail(const char *message, int error)
{
    throw ComponentError(QCoreApplication::translate("SerialPortComponent", message).toStdString() + " : " +
                         std::to_string(error));
}

struct Speed {
    speed_t constant = B9600;
    unsigned other = 0;
};

Speed speedOf(SerialPortComponent::BaudRate rate)
{
    using enum SerialPortComponent::BaudRate;
    switch (rate) {
    case Baud110: return {B110};
    case Baud300: return {B300};
    case Baud600: return {B600};
    case Baud1200: return {B1200};
    case Baud2400: return {B2400};
    case Baud4800: return {B4800};
    case Baud9600: return {B9600};
    case Baud14400: return {B9600, 14400};
    case Baud19200: return {B19200};
    case Baud38400: return {B38400};
    case Baud56000: return {B9600, 56000};
    case Baud57600: return {B57600};
    case Baud115200: return {B115200};
    }
    return {};
}

tcflag_t dataBitsFlag(int dataBits)
{
    switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
    }
}

std::optional<tcflag_t> parityFlags(SerialPortComponent::Parity parity)
{
    using enum SerialPortComponent::Parity;
    switch (parity) {
    case None: return 0;
    case Odd: return PARENB | PARODD;
    case Even: return PARENB;
#ifdef CMSPAR
    case Mark: return PARENB | CMSPAR | PARODD;
    case Space: return PARENB | CMSPAR;
#else
    case Mark:
    case Space: return std::nullopt;
#endif
    }
    return std::nullopt;
}

// A serial chip sends 1.5 stop bits for the two-stop-bit setting when the word has five bits,
// so each of the two longer settings goes with its own word lengths only.
std::optional<tcflag_t> stopBitsFlag(SerialPortComponent::StopBits stopBits, int dataBits)
{
    using enum SerialPortComponent::StopBits;
    switch (stopBits) {
    case One: return 0;
    case OneAndHalf: return dataBits == 5 ? std::optional<tcflag_t>(CSTOPB) : std::nullopt;
    case Two: return dataBits > 5 ? std::optional<tcflag_t>(CSTOPB) : std::nullopt;
    }
    return std::nullopt;
}

// Flags for the control and the input modes.
std::optional<std::pair<tcflag_t, tcflag_t>> flowFlags(SerialPortComponent::FlowControl flowControl)
{
    using enum SerialPortComponent::FlowControl;
    switch (flowControl) {
    case None: return std::pair<tcflag_t, tcflag_t>(0, 0);
#ifdef CRTSCTS
    case RtsCts: return std::pair<tcflag_t, tcflag_t>(CRTSCTS, 0);
#else
    case RtsCts: return std::nullopt;
#endif
    case XonXoff: return std::pair<tcflag_t, tcflag_t>(0, IXON | IXOFF);
    }
    return std::nullopt;
}

// How long from now until `until`; nothing means for ever.
int pollTimeout(std::optional<Clock::time_point> until)
{
    if (!until)
        return -1;
    const auto left = std::chrono::ceil<milliseconds>(*until - Clock::now()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, INT_MAX));
}

// multiplier x bytes + constant milliseconds from now; nothing when both are 0 (no limit).
std::optional<Clock::time_point> deadlineOf(quint32 multiplier, quint32 constant, qsizetype bytes)
{
    if (multiplier == 0 && constant == 0)
        return std::nullopt;
    // Bounded before multiplying, so that no product overflows; a day is no limit either way.
    const qint64 counted = std::min<qsizetype>(bytes, INT_MAX);
    const qint64 ms = std::min<qint64>(qint64(multiplier) * counted + constant, INT_MAX);
    return Clock::now() + milliseconds(ms);
}

// Raises or lowers a modem-control line. Pseudo-terminals and some adapters have none; a port
// without them carries bytes all the same, so a refusal here is no error.
void setModemLine(int fd, int line, bool raised)
{
    ::ioctl(fd, raised ? TIOCMBIS : TIOCMBIC, &line);
}

}  // namespace

std::optional<LineState> lineStateOf(const SerialPortComponent &comm)
{
    const auto parity = parityFlags(comm.parity());
    const auto stopBits = stopBitsFlag(comm.stopBits(), comm.dataBits());
    const auto flow = flowFlags(comm.flowControl());
    if (!parity || !stopBits || !flow)
        return std::nullopt;

    LineState state;
    termios &settings = state.settings;
    settings.c_cflag = CREAD | CLOCAL | HUPCL | dataBitsFlag(comm.dataBits()) | *parity | *stopBits | flow->first;
    settings.c_iflag = flow->second;
    settings.c_cc[VSTART] = 17;
    settings.c_cc[VSTOP] = 19;
    const Speed speed = speedOf(comm.baudRate());
    cfsetispeed(&settings, speed.constant);
    cfsetospeed(&settings, speed.constant);
    state.otherSpeed = speed.other;
    return state;
}

SerialPortComponent::SerialPortComponent(QObject *parent)
    : QObject(parent)
    , devicePaths_{QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyS1"), QStringLiteral("/dev/ttyS2"),
                   QStringLiteral("/dev/ttyS3")}
{
}

SerialPortComponent::~SerialPortComponent()
{
    closeDevice();
}

QString SerialPortComponent::devicePath(PortType port) const
{
    return devicePaths_.at(static_cast<std::size_t>(port));
}

void SerialPortComponent::setDevicePath(PortType port, const QString &path)
{
    devicePaths_.at(static_cast<std::size_t>(port)) = path;
}

void SerialPortComponent::setDataBits(int dataBits)
{
    dataBits_ = std::clamp(dataBits, 5, 8);
}

void SerialPortComponent::open()
{
    close();
    openDevice();
    try {
        applyLineState();
    } catch (const ComponentError &) {
        // Left open, the device would stay taken with no way to close it.
        closeDevice();
        throw;
    }
    open_ = true;
    if (onOpen)
        onOpen(this);
}

void SerialPortComponent::close()
{
    if (open_) {
        closeDevice();
        open_ = false;
    }
    if (onClose)
        onClose(this);
}

void SerialPortComponent::openDevice()
{
    const QByteArray device = QFile::encodeName(devicePath(port_));
    // Without blocking: read and write wait for the port themselves, by the time-outs.
    fd_ = ::open(device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (!hasDevice())
        fail(kOpenFailed, errno);
    // Not shared: nobody else opens the port while we hold it.
    if (::ioctl(fd_, TIOCEXCL) == -1) {
        const int error = errno;
        closeDevice();
        fail(kOpenFailed, error);
    }
}

void SerialPortComponent::applyLineState()
{
    const std::optional<LineState> state = lineStateOf(*this);
    if (!state)
        fail(kSetStateFailed, EINVAL);
    if (::tcsetattr(fd_, TCSANOW, &state->settings) == -1)
        fail(kSetStateFailed, errno);
    if (state->otherSpeed != 0 && !setOtherSpeed(fd_, state->otherSpeed))
        fail(kSetStateFailed, errno);
    applyModemLines();
    applyTimeouts();
}

void SerialPortComponent::applyModemLines()
{
    // With RTS/CTS the driver works both lines itself; DTR then says we are there, as it does
    // with XON/XOFF.
    const bool dtr = flowControl_ != FlowControl::None || enableDtr_;
    setModemLine(fd_, TIOCM_DTR, dtr);
    if (flowControl_ != FlowControl::RtsCts)
        setModemLine(fd_, TIOCM_RTS, false);
}

void SerialPortComponent::applyTimeouts()
{
    // read and write wait by the time-outs themselves, as the terminal's own timer cannot say
    // "in all". The port does not block; VMIN 1 makes a read with nothing there say EAGAIN
    // instead of returning 0, which is how a hang-up shows.
    termios settings{};
    if (::tcgetattr(fd_, &settings) == -1)
        fail(kSetTimeoutsFailed, errno);
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    if (::tcsetattr(fd_, TCSANOW, &settings) == -1)
        fail(kSetTimeoutsFailed, errno);
    activeTimeouts_ = timeouts_;
}

void SerialPortComponent::closeDevice()
{
    if (!hasDevice())
        return;
    // A terminal that outlives our handle (a pseudo-terminal lives as long as its other end)
    // would otherwise stay closed to everyone, us included.
    ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
}

qsizetype SerialPortComponent::write(std::span<const char> buffer)
{
    qsizetype total = 0;
    const auto size = static_cast<qsizetype>(buffer.size());
    while (total < size) {
        const qsizetype written = writeOnce(buffer.subspan(static_cast<std::size_t>(total)));
        // Nothing went within the time-outs: the other side does not take bytes any more.
        if (written == 0)
            fail(kWriteFailed, ETIMEDOUT);
        total += written;
    }
    return total;
}

qsizetype SerialPortComponent::writeOnce(std::span<const char> buffer)
{
    const auto size = static_cast<qsizetype>(buffer.size());
    const auto deadline = deadlineOf(activeTimeouts_.writeMultiplier, activeTimeouts_.writeConstant, size);
    qsizetype written = 0;
    while (written < size) {
        const ssize_t count = ::write(fd_, buffer.data() + written, static_cast<std::size_t>(size - written));
        if (count > 0) {
            written += count;
            continue;
        }
        if (count < 0 && errno != EAGAIN && errno != EINTR)
            fail(kWriteFailed, errno);
        if (deadline && Clock::now() >= *deadline)
            break;
        pollfd watch{fd_, POLLOUT, 0};
        ::poll(&watch, 1, pollTimeout(deadline));
    }
    return written;
}

qsizetype SerialPortComponent::writeString(const QByteArray &text)
{
    return write(std::span<const char>(text.constData(), static_cast<std::size_t>(text.size())));
}

qsizetype SerialPortComponent::read(std::span<char> buffer)
{
    const Timeouts &timeouts = activeTimeouts_;
    const auto size = static_cast<qsizetype>(buffer.size());
    const auto deadline = deadlineOf(timeouts.readMultiplier, timeouts.readConstant, size);
    const bool returnAtOnce = !deadline && timeouts.readInterval == kReturnAtOnce;
    qsizetype got = 0;
    Clock::time_point lastByte;
    while (got < size) {
        const ssize_t count = ::read(fd_, buffer.data() + got, static_cast<std::size_t>(size - got));
        if (count > 0) {
            got += count;
            lastByte = Clock::now();
            continue;
        }
        // Ready but empty: the other side has hung up.
        if (count == 0)
            fail(kReadFailed, EIO);
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN)
            fail(kReadFailed, errno);
        if (returnAtOnce)
            break;
        std::optional<Clock::time_point> until = deadline;
        if (got > 0 && timeouts.readInterval != 0) {
            const Clock::time_point pause = lastByte + milliseconds(timeouts.readInterval);
            until = until ? std::min(*until, pause) : pause;
        }
        if (until && Clock::now() >= *until)
            break;
        pollfd watch{fd_, POLLIN, 0};
        ::poll(&watch, 1, pollTimeout(until));
    }
    return got;
}

qsizetype SerialPortComponent::readString(QByteArray &text, qsizetype count)
{
    const qsizetype fits = std::clamp<qsizetype>(count, 0, text.size());
    return read(std::span<char>(text.data(), static_cast<std::size_t>(fits)));
}

int SerialPortComponent::bytesWaitingIn() const
{
    int count = 0;
    if (::ioctl(fd_, FIONREAD, &count) == -1)
        fail(kReadStatFailed, errno);
    return count;
}

int SerialPortComponent::bytesWaitingOut() const
{
    int count = 0;
    if (::ioctl(fd_, TIOCOUTQ, &count) == -1)
        fail(kReadStatFailed, errno);
    return count;
}

void SerialPortComponent::purgeInput()
{
    if (::tcflush(fd_, TCIFLUSH) == -1)
        fail(kPurgeFailed, errno);
}

void SerialPortComponent::purgeOutput()
{
    if (::tcflush(fd_, TCOFLUSH) == -1)
        fail(kPurgeFailed, errno);
}
