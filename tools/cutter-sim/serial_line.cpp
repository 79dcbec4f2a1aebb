#include "serial_line.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>

#include <QFile>
#include <QFileInfo>

#include "log.h"

namespace {

// Bytes go out in chunks at this interval: about ten bytes a chunk at 9600 baud.
constexpr int kChunkMs = 10;
// How often a closed device is checked for the program opening it again.
constexpr int kReopenPollMs = 20;
// How often the line's settings are looked at between reads.
constexpr int kSettingsPollMs = 100;
// The line drops this long after the last byte before a hang-up: closing the pseudo-terminal
// would throw away what the program has not read yet, and over a cable those bytes would
// have arrived.
constexpr int kHangUpGraceMs = 500;

QString systemError(const char *what)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    return QStringLiteral("%1: %2").arg(QLatin1String(what), reason);
}

} // namespace

SerialLine::SerialLine(int baud, QString linkPath, bool pacedReading, QObject *parent)
    : QObject(parent)
    , bytesPerSecond_(baud / 10.0)
    , linkPath_(std::move(linkPath))
    , pacedReading_(pacedReading)
    , framingVisible_(pseudoTerminalKeepsFraming())
{
    pacer_.setTimerType(Qt::PreciseTimer);
    pacer_.setInterval(kChunkMs);
    connect(&pacer_, &QTimer::timeout, this, &SerialLine::pump);
    readPacer_.setTimerType(Qt::PreciseTimer);
    readPacer_.setSingleShot(true);
    connect(&readPacer_, &QTimer::timeout, this, &SerialLine::resumeReading);
    settingsPoll_.setInterval(kSettingsPollMs);
    connect(&settingsPoll_, &QTimer::timeout, this, [this] { checkSettings(false); });
    reopenPoll_.setInterval(kReopenPollMs);
    connect(&reopenPoll_, &QTimer::timeout, this, &SerialLine::watchForReopen);
    hangUpTimer_.setSingleShot(true);
    hangUpTimer_.setInterval(kHangUpGraceMs);
    connect(&hangUpTimer_, &QTimer::timeout, this, &SerialLine::hangUp);
}

SerialLine::~SerialLine()
{
    removeLink();
}

bool SerialLine::open(QString &error)
{
    UniqueFd master(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!master.valid() || grantpt(master.get()) != 0 || unlockpt(master.get()) != 0) {
        error = systemError("cannot open a pseudo-terminal");
        return false;
    }
    const char *name = ptsname(master.get());
    if (name == nullptr || fcntl(master.get(), F_SETFL, O_NONBLOCK) != 0) {
        error = systemError("cannot set up the pseudo-terminal");
        return false;
    }
    // The cutter's side passes bytes as they are: no echo, no line editing, no CR LF
    // translation. On a pseudo-terminal these settings are shared with the device's side
    // until the program sets its own.
    termios settings {};
    if (tcgetattr(master.get(), &settings) == 0) {
        cfmakeraw(&settings);
        tcsetattr(master.get(), TCSANOW, &settings);
    }

    readable_.reset();
    master_ = std::move(master);
    devicePath_ = QString::fromLocal8Bit(name);
    readable_ = std::make_unique<QSocketNotifier>(master_.get(), QSocketNotifier::Read);
    connect(readable_.get(), &QSocketNotifier::activated, this, &SerialLine::readMaster);
    // The settings the line has before any program sets them are the cutter's own.
    lastSettings_ = readLineSettings(master_.get());
    settingsLoggedSinceOpen_ = false;
    readIdle_ = true;
    settingsPoll_.start();
    return updateLink(error);
}

bool SerialLine::updateLink(QString &error)
{
    if (linkPath_.isEmpty())
        return true;
    // A new link is made beside the old one and renamed over it, so the path never dangles
    // and never points at a device that is gone. Only a link is ever replaced.
    const QFileInfo existing(linkPath_);
    if (existing.exists() && !existing.isSymLink()) {
        error = QStringLiteral("%1 exists and is no symbolic link").arg(linkPath_);
        return false;
    }
    const QByteArray link = QFile::encodeName(linkPath_);
    const QByteArray temporary = link + ".new" + QByteArray::number(getpid());
    ::unlink(temporary.constData());
    if (::symlink(QFile::encodeName(devicePath_).constData(), temporary.constData()) != 0 ||
        ::rename(temporary.constData(), link.constData()) != 0) {
        error = systemError("cannot make the link");
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

void SerialLine::removeLink()
{
    if (linkPath_.isEmpty() || devicePath_.isEmpty())
        return;
    // Only a link that still points at this cutter's device is ours to remove.
    if (QFileInfo(linkPath_).symLinkTarget() == QFileInfo(devicePath_).absoluteFilePath())
        QFile::remove(linkPath_);
}

void SerialLine::readMaster()
{
    // Once the program has closed the device, its settings are no longer the ones it used
    // (a serial port library puts back what it found when it closes).
    const bool hungUp = peerHungUp();
    if (!hungUp)
        checkSettings(true);
    if (pacedReading_) {
        readPaced(hungUp);
        return;
    }
    char buffer[4096];
    const ssize_t n = ::read(master_.get(), buffer, sizeof buffer);
    if (n > 0) {
        Q_EMIT received(QByteArray(buffer, n));
    } else if (n < 0 && errno == EIO) {
        peerClosed();
    }
}

// Takes no more bytes than the line has carried since the program's bytes began to come;
// the rest waits in the device as it would still be on the wire.
void SerialLine::readPaced(bool hungUp)
{
    if (readIdle_) {
        readClock_.start();
        readSinceClock_ = 0;
        readIdle_ = false;
    }
    const auto due = static_cast<qint64>(readClock_.nsecsElapsed() * 1e-9 * bytesPerSecond_) -
                     readSinceClock_;
    if (due > 0) {
        char buffer[4096];
        const auto asked = static_cast<std::size_t>(std::min<qint64>(due, sizeof buffer));
        const ssize_t n = ::read(master_.get(), buffer, asked);
        if (n > 0) {
            readSinceClock_ += n;
            Q_EMIT received(QByteArray(buffer, n));
            if (!master_.valid() || reopenPoll_.isActive())
                return;  // the line went down while the bytes were handled
        }
        if (n < 0 && errno == EIO) {
            peerClosed();
            return;
        }
        if (n < static_cast<ssize_t>(asked) && !hungUp) {
            readIdle_ = true;  // all that was sent has come through
            return;
        }
    }
    if (hungUp) {
        dropUnread();
        peerClosed();
        return;
    }
    // More is waiting than the line has carried yet: look again when the next bytes are due.
    readable_->setEnabled(false);
    const double nextByteMs = (readSinceClock_ + 1) * 1e3 / bytesPerSecond_ -
                              readClock_.nsecsElapsed() * 1e-6;
    readPacer_.start(std::max(kChunkMs, static_cast<int>(nextByteMs) + 1));
}

void SerialLine::resumeReading()
{
    if (readable_ && !reopenPoll_.isActive())
        readable_->setEnabled(true);
}

bool SerialLine::peerHungUp() const
{
    pollfd watched{master_.get(), POLLIN, 0};
    return ::poll(&watched, 1, 0) > 0 && (watched.revents & POLLHUP) != 0;
}

// The program closed the device before its last bytes came through the line: over a cable
// they would not have reached the cutter.
void SerialLine::dropUnread()
{
    qint64 lost = 0;
    char buffer[4096];
    for (ssize_t n; (n = ::read(master_.get(), buffer, sizeof buffer)) > 0;)
        lost += n;
    if (lost > 0) {
        logLine("the program closed the serial line with " + std::to_string(lost) +
                " bytes not yet through it; they are lost");
    }
}

void SerialLine::checkSettings(bool atRead)
{
    if (!master_.valid() || reopenPoll_.isActive())
        return;
    const auto settings = readLineSettings(master_.get());
    if (!settings || (settings == lastSettings_ && (!atRead || settingsLoggedSinceOpen_)))
        return;
    lastSettings_ = settings;
    settingsLoggedSinceOpen_ = true;
    logLine("line " + describeLine(*settings, framingVisible_));
}

// The program closed the device: whatever was still to be sent has no one to go to.
void SerialLine::peerClosed()
{
    readable_->setEnabled(false);
    readPacer_.stop();
    readIdle_ = true;
    settingsLoggedSinceOpen_ = false;
    outbox_.clear();
    hangUpAt_ = -1;
    pacer_.stop();
    // What the program left unread stays in the device's input for whoever opens it next;
    // a flush through the device itself throws it away, so the next connection starts clean.
    const UniqueFd device(::open(QFile::encodeName(devicePath_).constData(),
                                 O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (device.valid())
        tcflush(device.get(), TCIFLUSH);
    reopenPoll_.start();
    Q_EMIT closed();
}

// A closed device shows as a hang-up on the master side until someone opens it again.
void SerialLine::watchForReopen()
{
    pollfd watched{master_.get(), POLLIN, 0};
    if (::poll(&watched, 1, 0) >= 0 && (watched.revents & POLLHUP) != 0)
        return;
    reopenPoll_.stop();
    readable_->setEnabled(true);
}

void SerialLine::send(const Reply &reply)
{
    if (!master_.valid() || reopenPoll_.isActive() || hangUpTimer_.isActive())
        return;  // no one has the device open, or the line is about to drop
    if (reply.hangUpAfter >= 0)
        hangUpAt_ = outbox_.size() + reply.hangUpAfter;
    outbox_.append(reply.bytes);
    if (!pacer_.isActive()) {
        burstClock_.start();
        burstSent_ = 0;
        pacer_.start();
    }
}

void SerialLine::pump()
{
    // A byte is on the wire after ten bit times; by now this many have left since the
    // burst began.
    const auto due = static_cast<qint64>(burstClock_.nsecsElapsed() * 1e-9 * bytesPerSecond_);
    qsizetype chunk = std::min<qsizetype>(due - burstSent_, outbox_.size());
    if (hangUpAt_ >= 0)
        chunk = std::min(chunk, hangUpAt_);
    if (chunk > 0) {
        const ssize_t written = ::write(master_.get(), outbox_.constData(), chunk);
        if (written > 0) {
            outbox_.remove(0, written);
            burstSent_ += written;
            if (hangUpAt_ >= 0)
                hangUpAt_ -= written;
        }
        if (written < chunk) {
            // The program is not reading and the device's buffer is full: start the
            // count afresh so the bytes do not rush out once it reads again.
            burstClock_.start();
            burstSent_ = 0;
        }
    }
    if (hangUpAt_ == 0) {
        pacer_.stop();
        outbox_.clear();
        hangUpAt_ = -1;
        hangUpTimer_.start();
        return;
    }
    if (outbox_.isEmpty())
        pacer_.stop();
}

void SerialLine::hangUp()
{
    logLine("hanging up the serial line " + devicePath_.toStdString());
    pacer_.stop();
    reopenPoll_.stop();
    readPacer_.stop();
    settingsPoll_.stop();
    outbox_.clear();
    hangUpAt_ = -1;
    readable_.reset();
    master_.reset();
    Q_EMIT closed();

    QString error;
    if (!open(error)) {
        logLine("the serial line stays down: " + error.toStdString());
        return;
    }
    Q_EMIT reopened(devicePath_);
}
