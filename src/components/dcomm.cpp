#include "components/dcomm.h"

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

#include <QFile>

#include "components/component_error.h"
#include "components/dcomm_line_state.h"
#include "components/dcomm_other_speed.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr char kOpenFailed[] = "Unable to open com port : ";
constexpr char kSetStateFailed[] = "Unable to set com state : ";
constexpr char kSetTimeoutsFailed[] = "Unable to set com timeouts : ";
constexpr char kReadStatFailed[] = "Unable to read com stat : ";
constexpr char kWriteFailed[] = "Unable to write to port : ";
constexpr char kReadFailed[] = "Unable to read from port : ";
constexpr char kPurgeFailed[] = "Unable to purge com : ";

constexpr quint32 kReturnAtOnce = 0xFFFFFFFF;

[[noreturn]] void Fail(const char *message, int error)
{
    throw EComponentError(message + std::to_string(error));
}

struct TSpeed {
    speed_t constant = B9600;
    unsigned other = 0;
};

TSpeed SpeedOf(TDComm::TBaudRate rate)
{
    using enum TDComm::TBaudRate;
    switch (rate) {
    case br___110: return {B110};
    case br___300: return {B300};
    case br___600: return {B600};
    case br__1200: return {B1200};
    case br__2400: return {B2400};
    case br__4800: return {B4800};
    case br__9600: return {B9600};
    case br_14400: return {B9600, 14400};
    case br_19200: return {B19200};
    case br_38400: return {B38400};
    case br_56000: return {B9600, 56000};
    case br_57600: return {B57600};
    case br115200: return {B115200};
    }
    return {};
}

tcflag_t DataBitsFlag(int dataBits)
{
    switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
    }
}

std::optional<tcflag_t> ParityFlags(TDComm::TParity parity)
{
    using enum TDComm::TParity;
    switch (parity) {
    case prNone: return 0;
    case prOdd: return PARENB | PARODD;
    case prEven: return PARENB;
#ifdef CMSPAR
    case prMark: return PARENB | CMSPAR | PARODD;
    case prSpace: return PARENB | CMSPAR;
#else
    case prMark:
    case prSpace: return std::nullopt;
#endif
    }
    return std::nullopt;
}

// A serial chip sends 1.5 stop bits for the two-stop-bit setting when the word has five bits,
// so each of the two longer settings goes with its own word lengths only.
std::optional<tcflag_t> StopBitsFlag(TDComm::TStopBits stopBits, int dataBits)
{
    using enum TDComm::TStopBits;
    switch (stopBits) {
    case sbOneStopBit: return 0;
    case sbOne5StopBits: return dataBits == 5 ? std::optional<tcflag_t>(CSTOPB) : std::nullopt;
    case sbTwoStopBits: return dataBits > 5 ? std::optional<tcflag_t>(CSTOPB) : std::nullopt;
    }
    return std::nullopt;
}

// Flags for the control and the input modes.
std::optional<std::pair<tcflag_t, tcflag_t>> FlowFlags(TDComm::TFlowControl flowControl)
{
    using enum TDComm::TFlowControl;
    switch (flowControl) {
    case fcNone: return std::pair<tcflag_t, tcflag_t>(0, 0);
#ifdef CRTSCTS
    case fcRtsCts: return std::pair<tcflag_t, tcflag_t>(CRTSCTS, 0);
#else
    case fcRtsCts: return std::nullopt;
#endif
    case fcXonXoff: return std::pair<tcflag_t, tcflag_t>(0, IXON | IXOFF);
    }
    return std::nullopt;
}

// How long from now until `until`; nothing means for ever.
int PollTimeout(std::optional<Clock::time_point> until)
{
    if (!until)
        return -1;
    const auto left = std::chrono::ceil<milliseconds>(*until - Clock::now()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, INT_MAX));
}

// multiplier x bytes + constant milliseconds from now; nothing when both are 0 (no limit).
std::optional<Clock::time_point> DeadlineOf(quint32 multiplier, quint32 constant, qsizetype bytes)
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
void SetModemLine(int fd, int line, bool raised)
{
    ::ioctl(fd, raised ? TIOCMBIS : TIOCMBIC, &line);
}

}  // namespace

std::optional<TLineState> LineStateOf(const TDComm &comm)
{
    const auto parity = ParityFlags(comm.Parity());
    const auto stopBits = StopBitsFlag(comm.StopBits(), comm.DataBits());
    const auto flow = FlowFlags(comm.FlowControl());
    if (!parity || !stopBits || !flow)
        return std::nullopt;

    TLineState state;
    termios &settings = state.settings;
    settings.c_cflag = CREAD | CLOCAL | HUPCL | DataBitsFlag(comm.DataBits()) | *parity | *stopBits | flow->first;
    settings.c_iflag = flow->second;
    settings.c_cc[VSTART] = 17;
    settings.c_cc[VSTOP] = 19;
    const TSpeed speed = SpeedOf(comm.BaudRate());
    cfsetispeed(&settings, speed.constant);
    cfsetospeed(&settings, speed.constant);
    state.otherSpeed = speed.other;
    return state;
}

TDComm::TDComm(QObject *parent)
    : QObject(parent)
    , devicePaths_{QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyS1"), QStringLiteral("/dev/ttyS2"),
                   QStringLiteral("/dev/ttyS3")}
{
}

TDComm::~TDComm()
{
    DestroyHandle();
}

QString TDComm::DevicePath(TPortType port) const
{
    return devicePaths_.at(static_cast<std::size_t>(port));
}

void TDComm::SetDevicePath(TPortType port, const QString &path)
{
    devicePaths_.at(static_cast<std::size_t>(port)) = path;
}

void TDComm::SetDataBits(int dataBits)
{
    FDataBits = std::clamp(dataBits, 5, 8);
}

void TDComm::Open()
{
    Close();
    CreateHandle();
    try {
        SetupState();
    } catch (const EComponentError &) {
        // Left open, the device would stay taken with no way to close it.
        DestroyHandle();
        throw;
    }
    FOpen = true;
    if (OnOpen)
        OnOpen(this);
}

void TDComm::Close()
{
    if (FOpen) {
        DestroyHandle();
        FOpen = false;
    }
    if (OnClose)
        OnClose(this);
}

void TDComm::CreateHandle()
{
    const QByteArray device = QFile::encodeName(DevicePath(FPort));
    // Without blocking: Read and Write wait for the port themselves, by the time-outs.
    FHandle = ::open(device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (!ValidHandle())
        Fail(kOpenFailed, errno);
    // Not shared: nobody else opens the port while we hold it.
    if (::ioctl(FHandle, TIOCEXCL) == -1) {
        const int error = errno;
        DestroyHandle();
        Fail(kOpenFailed, error);
    }
}

void TDComm::SetupState()
{
    const std::optional<TLineState> state = LineStateOf(*this);
    if (!state)
        Fail(kSetStateFailed, EINVAL);
    if (::tcsetattr(FHandle, TCSANOW, &state->settings) == -1)
        Fail(kSetStateFailed, errno);
    if (state->otherSpeed != 0 && !SetOtherSpeed(FHandle, state->otherSpeed))
        Fail(kSetStateFailed, errno);
    SetModemLines();
    ApplyTimeouts();
}

void TDComm::SetModemLines()
{
    // With RTS/CTS the driver works both lines itself; DTR then says we are there, as it does
    // with XON/XOFF.
    const bool dtr = FFlowControl != TFlowControl::fcNone || FEnableDTR;
    SetModemLine(FHandle, TIOCM_DTR, dtr);
    if (FFlowControl != TFlowControl::fcRtsCts)
        SetModemLine(FHandle, TIOCM_RTS, false);
}

void TDComm::ApplyTimeouts()
{
    // Read and Write wait by the time-outs themselves, as the terminal's own timer cannot say
    // "in all". The port does not block; VMIN 1 makes a read with nothing there say EAGAIN
    // instead of returning 0, which is how a hang-up shows.
    termios settings{};
    if (::tcgetattr(FHandle, &settings) == -1)
        Fail(kSetTimeoutsFailed, errno);
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    if (::tcsetattr(FHandle, TCSANOW, &settings) == -1)
        Fail(kSetTimeoutsFailed, errno);
    activeTimeouts_ = FTimeouts;
}

void TDComm::DestroyHandle()
{
    if (!ValidHandle())
        return;
    // A terminal that outlives our handle (a pseudo-terminal lives as long as its other end)
    // would otherwise stay closed to everyone, us included.
    ::ioctl(FHandle, TIOCNXCL);
    ::close(FHandle);
    FHandle = -1;
}

qsizetype TDComm::Write(std::span<const char> buffer)
{
    qsizetype total = 0;
    const auto size = static_cast<qsizetype>(buffer.size());
    while (total < size) {
        const qsizetype written = WriteOnce(buffer.subspan(static_cast<std::size_t>(total)));
        // Nothing went within the time-outs: the other side does not take bytes any more.
        if (written == 0)
            Fail(kWriteFailed, ETIMEDOUT);
        total += written;
    }
    return total;
}

qsizetype TDComm::WriteOnce(std::span<const char> buffer)
{
    const auto size = static_cast<qsizetype>(buffer.size());
    const auto deadline = DeadlineOf(activeTimeouts_.writeMultiplier, activeTimeouts_.writeConstant, size);
    qsizetype written = 0;
    while (written < size) {
        const ssize_t count = ::write(FHandle, buffer.data() + written, static_cast<std::size_t>(size - written));
        if (count > 0) {
            written += count;
            continue;
        }
        if (count < 0 && errno != EAGAIN && errno != EINTR)
            Fail(kWriteFailed, errno);
        if (deadline && Clock::now() >= *deadline)
            break;
        pollfd watch{FHandle, POLLOUT, 0};
        ::poll(&watch, 1, PollTimeout(deadline));
    }
    return written;
}

qsizetype TDComm::WriteString(const QByteArray &text)
{
    return Write(std::span<const char>(text.constData(), static_cast<std::size_t>(text.size())));
}

qsizetype TDComm::Read(std::span<char> buffer)
{
    const TTimeouts &timeouts = activeTimeouts_;
    const auto size = static_cast<qsizetype>(buffer.size());
    const auto deadline = DeadlineOf(timeouts.readMultiplier, timeouts.readConstant, size);
    const bool returnAtOnce = !deadline && timeouts.readInterval == kReturnAtOnce;
    qsizetype got = 0;
    Clock::time_point lastByte;
    while (got < size) {
        const ssize_t count = ::read(FHandle, buffer.data() + got, static_cast<std::size_t>(size - got));
        if (count > 0) {
            got += count;
            lastByte = Clock::now();
            continue;
        }
        // Ready but empty: the other side has hung up.
        if (count == 0)
            Fail(kReadFailed, EIO);
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN)
            Fail(kReadFailed, errno);
        if (returnAtOnce)
            break;
        std::optional<Clock::time_point> until = deadline;
        if (got > 0 && timeouts.readInterval != 0) {
            const Clock::time_point pause = lastByte + milliseconds(timeouts.readInterval);
            until = until ? std::min(*until, pause) : pause;
        }
        if (until && Clock::now() >= *until)
            break;
        pollfd watch{FHandle, POLLIN, 0};
        ::poll(&watch, 1, PollTimeout(until));
    }
    return got;
}

qsizetype TDComm::ReadString(QByteArray &text, qsizetype count)
{
    const qsizetype fits = std::clamp<qsizetype>(count, 0, text.size());
    return Read(std::span<char>(text.data(), static_cast<std::size_t>(fits)));
}

int TDComm::InQue() const
{
    int count = 0;
    if (::ioctl(FHandle, FIONREAD, &count) == -1)
        Fail(kReadStatFailed, errno);
    return count;
}

int TDComm::OutQue() const
{
    int count = 0;
    if (::ioctl(FHandle, TIOCOUTQ, &count) == -1)
        Fail(kReadStatFailed, errno);
    return count;
}

void TDComm::PurgeIn()
{
    if (::tcflush(FHandle, TCIFLUSH) == -1)
        Fail(kPurgeFailed, errno);
}

void TDComm::PurgeOut()
{
    if (::tcflush(FHandle, TCOFLUSH) == -1)
        Fail(kPurgeFailed, errno);
}
