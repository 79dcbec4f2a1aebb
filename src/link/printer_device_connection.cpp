/*
 * Talks to the cutter through a device file opened non-blocking. open makes the line raw where the
 * file is a terminal, then empties pending input until a read finds nothing, calling
 * whileEmptying_ between reads. read is a single non-blocking read. write loops until every byte
 * is taken, and when the device is full it waits in awaitRoom. awaitRoom polls for room in 20 ms
 * steps for up to 10 s, calling the same callback and giving up on the user's Stop. close and the
 * destructor give back the descriptor.
 */
#include "printer_device_connection.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "device_group.h"

namespace {

// The most each emptying read in open takes at once.
constexpr int kEmptyingRead = 259;
constexpr int kWriteTimeoutMs = 10000;
constexpr int kRoomPollMs = 20;

// Reads errno, so it must be called before anything else can change it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

PrinterDeviceConnection::PrinterDeviceConnection(QString path, std::function<void()> whileEmptying)
    : path_(std::move(path))
    , whileEmptying_(std::move(whileEmptying))
{
}

PrinterDeviceConnection::~PrinterDeviceConnection()
{
    close();
}

bool PrinterDeviceConnection::isPresent()
{
    return QFileInfo::exists(path_);
}

// Any earlier descriptor is closed first, so opening twice leaves one descriptor.
bool PrinterDeviceConnection::open(QString &detail)
{
    close();
    fd_ = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        // errno still holds the failed ::open's error here: EACCES gives advice on joining the lp
        // group, ENOENT asks whether the cutter is connected, and anything else quotes the
        // system's text.
        detail = errno == EACCES ? joinGroupDetail(path_, QStringLiteral("lp"))
                 : errno == ENOENT
                     ? QCoreApplication::translate(
                           "UsbCutter", "There is no USB device %1: is the cutter connected and switched on?")
                           .arg(path_)
                     : QCoreApplication::translate("UsbCutter", "%1 cannot be opened: %2.").arg(path_, systemError());
        return false;
    }
    // A terminal in the way (as a simulated cutter's) must pass the bytes as they are.
    termios settings{};
    // tcgetattr fails with ENOTTY on a file that is no terminal, such as a usblp device, so only a
    // terminal is made raw.
    if (::tcgetattr(fd_, &settings) == 0) {
        ::cfmakeraw(&settings);
        ::tcsetattr(fd_, TCSANOW, &settings);
    }
    // Bytes left over from an earlier exchange would be taken for the next reply.
    for (;;) {
        const std::optional<QByteArray> stale = read(kEmptyingRead);
        // Only a real failure ends open; "nothing yet" (EAGAIN) comes back as an empty array and
        // ends the emptying successfully.
        if (!stale) {
            detail = QCoreApplication::translate("UsbCutter", "%1 failed: %2.").arg(path_, systemError());
            close();
            return false;
        }
        if (stale->isEmpty())
            return true;
        if (whileEmptying_)
            whileEmptying_();
    }
}

void PrinterDeviceConnection::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

// A read interrupted by a signal is retried. Nothing available (EAGAIN) and end of file both give
// an empty array. Other errors give std::nullopt.
std::optional<QByteArray> PrinterDeviceConnection::read(int max)
{
    QByteArray data(max, Qt::Uninitialized);
    ssize_t got;
    do {
        got = ::read(fd_, data.data(), static_cast<std::size_t>(max));
    } while (got < 0 && errno == EINTR);
    if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
        return std::nullopt;
    // With max 259 and 12 bytes read, the array shrinks to 12; any failure shrinks it to 0.
    data.resize(got > 0 ? static_cast<qsizetype>(got) : 0);
    return data;
}

// Waits until the device takes bytes again, letting the window breathe; false after the
// write time-out, or at once on Stop.
bool PrinterDeviceConnection::awaitRoom()
{
    // The deadline restarts on each call, so one write may wait 10 s more than once if the device
    // keeps taking bytes in between.
    const QDeadlineTimer deadline(kWriteTimeoutMs);
    while (!deadline.hasExpired() && !stopRequested()) {
        pollfd watched{fd_, POLLOUT, 0};
        // A poll that fails or times out just goes round again. An event without POLLOUT, such as
        // a bare POLLHUP, returns false, and write then reports a short count.
        if (::poll(&watched, 1, kRoomPollMs) > 0)
            return (watched.revents & POLLOUT) != 0;
        if (whileEmptying_)
            whileEmptying_();
    }
    return false;
}

// Gives back the bytes taken so far when a wait for room fails. Any other error, or a write that
// takes 0 bytes, gives -1, even after some bytes went.
qint64 PrinterDeviceConnection::write(QByteArrayView bytes)
{
    qint64 total = 0;
    while (total < bytes.size()) {
        const ssize_t written =
            ::write(fd_, bytes.data() + total, static_cast<std::size_t>(bytes.size() - total));
        if (written > 0) {
            total += written;
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!awaitRoom())
                return total;  // the device took nothing more in time: a short write
        } else {
            return -1;
        }
    }
    return total;
}
