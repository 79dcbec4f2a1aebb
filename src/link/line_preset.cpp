#include "line_preset.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

namespace {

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
    default: return std::nullopt;
    }
}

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

std::optional<termios> lineSettingsFor(const SerialSettings &serial, termios current)
{
    const std::optional<speed_t> speed = speedConstant(serial.baudRate);
    if (!speed)
        return std::nullopt;
    ::cfmakeraw(&current);
    current.c_cflag |= CLOCAL | CREAD;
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
    case Parity::Mark: current.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case Parity::Space: current.c_cflag |= PARENB | CMSPAR; break;
#else
    case Parity::Mark:
    case Parity::Space: return std::nullopt;
#endif
    }
    if (serial.stopBits != StopBits::One)
        current.c_cflag |= CSTOPB;
    switch (serial.flow) {
    case FlowPreset::Hardware: current.c_cflag |= CRTSCTS; break;
    case FlowPreset::XonXoff: current.c_iflag |= IXON | IXOFF; break;
    case FlowPreset::None: break;
    }
    current.c_cc[VMIN] = 0;
    current.c_cc[VTIME] = 0;
    ::cfsetispeed(&current, *speed);
    ::cfsetospeed(&current, *speed);
    return current;
}

void presetLine(const QString &device, const SerialSettings &serial)
{
    // A port another program has locked is left alone: the port's own open refuses it.
    const QString lockName = QStringLiteral("/LCK..") + QFileInfo(device).fileName();
    for (const QString &folder : {QStringLiteral("/var/lock"), QStringLiteral("/run/lock"), QStringLiteral("/etc/locks"),
                                  QStringLiteral("/var/spool/locks"), QStringLiteral("/var/spool/uucp"), QDir::tempPath()}) {
        if (QFileInfo::exists(folder + lockName))
            return;
    }
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    termios current{};
    if (::tcgetattr(fd, &current) == 0) {
        if (const std::optional<termios> wanted = lineSettingsFor(serial, current))
            ::tcsetattr(fd, TCSANOW, &*wanted);
    }
    ::close(fd);
}
