/*
 * Turns the user's serial settings into termios line settings. speedConstant maps a numeric rate
 * to the system's speed constant, or to nothing. baudRateProblem uses it to name the rates this
 * build accepts. lineSettingsFor starts from a copy of the device's settings and makes the line
 * raw, then applies the word size, parity, stop bits, flow control and speed. presetLine reads the
 * device's settings, passes them through lineSettingsFor and writes the result back at once.
 */
#include "line_preset.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Only the exact rates listed map; any other value, including 0 or a negative one, gives
// std::nullopt. The twelve rates above 230400 are compiled in only where B460800 is defined.
std::optional<speed_t> speedConstant(qint32 baud)
{
    switch (baud) {
    case 50: return B50;
    case 75: return B75;
    case 110: return B110;
    case 134: return B134;
    case 150: return B150;
    case 200: return B200;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 1800: return B1800;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
#ifdef B460800
    case 460800: return B460800;
    case 500000: return B500000;
    case 576000: return B576000;
    case 921600: return B921600;
    case 1000000: return B1000000;
    case 1152000: return B1152000;
    case 1500000: return B1500000;
    case 2000000: return B2000000;
    case 2500000: return B2500000;
    case 3000000: return B3000000;
    case 3500000: return B3500000;
    case 4000000: return B4000000;
#endif
    default: return std::nullopt;
    }
}

// Every rate speedConstant may know, in ascending order; baudRateProblem filters it through
// speedConstant, so without B460800 its message lists just the 18 rates up to 230400.
constexpr qint32 kRates[] = {50,     75,     110,    134,     150,     200,     300,     600,     1200,
                             1800,   2400,   4800,   9600,    19200,   38400,   57600,   115200,  230400,
                             460800, 500000, 576000, 921600,  1000000, 1152000, 1500000, 2000000, 2500000,
                             3000000, 3500000, 4000000};

// Any count other than 5, 6 or 7 gives CS8; readSerialSettings already keeps dataBits within 5..8.
tcflag_t wordSize(int dataBits)
{
    switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
    }
}

} // namespace

QString baudRateProblem(qint32 rate)
{
    // An empty string means the rate is accepted.
    if (speedConstant(rate))
        return {};
    QStringList rates;
    for (const qint32 each : kRates) {
        if (speedConstant(each))
            rates << QString::number(each);
    }
    // For 14400, which has no case above, this gives "14400 is not a speed the serial port runs
    // at; it takes 50, 75, …, 230400." (or up to 4000000).
    return QCoreApplication::translate("SerialPort", "%1 is not a speed the serial port runs at; it takes %2.")
        .arg(QString::number(rate), rates.join(QStringLiteral(", ")));
}

// `current` arrives by value, so the caller's copy is untouched; flags not named here keep what
// cfmakeraw left of the device's own.
std::optional<termios> lineSettingsFor(const SerialSettings &serial, termios current)
{
    const std::optional<speed_t> speed = speedConstant(serial.baudRate);
    if (!speed)
        return std::nullopt;
    ::cfmakeraw(&current);
    // CLOCAL makes the line ignore the modem status lines, and CREAD turns the receiver on.
    current.c_cflag |= CLOCAL | CREAD;
    // Clears every bit the switches below may set, so an earlier parity, stop or flow setting of
    // the device cannot survive into the new one.
    current.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
#ifdef CMSPAR
    current.c_cflag &= ~CMSPAR;
#endif
    current.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    current.c_cflag |= wordSize(serial.dataBits);
    switch (serial.parity) {
    case Parity::None: break;
    case Parity::Odd: current.c_cflag |= PARENB | PARODD; break;
    case Parity::Even: current.c_cflag |= PARENB; break;
#ifdef CMSPAR
    // With CMSPAR the parity bit is fixed: set together with PARODD it is always 1 (mark), and
    // without PARODD it is always 0 (space).
    case Parity::Mark: current.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case Parity::Space: current.c_cflag |= PARENB | CMSPAR; break;
#else
    // Without CMSPAR these parities cannot be expressed, so no settings come back and presetLine
    // leaves the device as it found it.
    case Parity::Mark:
    case Parity::Space: return std::nullopt;
#endif
    }
    // termios knows only one or two stop bits, so OneAndHalf and Two both set CSTOPB.
    if (serial.stopBits != StopBits::One)
        current.c_cflag |= CSTOPB;
    switch (serial.flow) {
    case FlowPreset::Hardware: current.c_cflag |= CRTSCTS; break;
    case FlowPreset::XonXoff: current.c_iflag |= IXON | IXOFF; break;
    case FlowPreset::None: break;
    }
    // With VMIN and VTIME both 0, a read returns at once with whatever has arrived, possibly
    // nothing.
    current.c_cc[VMIN] = 0;
    current.c_cc[VTIME] = 0;
    ::cfsetispeed(&current, *speed);
    ::cfsetospeed(&current, *speed);
    return current;
}

// A failing tcgetattr, a rate with no constant or a parity the system lacks all leave the device's
// settings as they were.
void presetLine(int fd, const SerialSettings &serial)
{
    termios current{};
    if (::tcgetattr(fd, &current) == 0) {
        if (const std::optional<termios> wanted = lineSettingsFor(serial, current))
            ::tcsetattr(fd, TCSANOW, &*wanted);
    }
}
