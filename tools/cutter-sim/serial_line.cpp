#include "serial_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <termios.h>

#include <QFile>
#include <QFileInfo>

#include "log.h"

namespace {

// Bytes go out in chunks at this interval: about ten bytes a chunk at 9600 baud.
constexpr int kChunkMs = 10;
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

// How many descriptors of the character device `device` the processes other than this one hold,
// as /proc shows them; nothing where /proc cannot be read.
std::optional<int> descriptorsElsewhere(dev_t device)
{
    const std::unique_ptr<DIR, int (*)(DIR *)> processes(::opendir("/proc"), ::closedir);
    if (!processes)
        return std::nullopt;
    const std::string self = std::to_string(::getpid());
    int count = 0;
    while (const dirent *process = ::readdir(processes.get())) {
        const std::string name = process->d_name;
        if (name == self || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // A process that has gone, or one of another user, holds nothing of ours.
        const std::unique_ptr<DIR, int (*)(DIR *)> descriptors(::opendir(("/proc/" + name + "/fd").c_str()),
                                                              ::closedir);
        if (!descriptors)
            continue;
        while (const dirent *descriptor = ::readdir(descriptors.get())) {
            struct stat status {};
            if (descriptor->d_name[0] != '.' &&
                ::fstatat(::dirfd(descriptors.get()), descriptor->d_name, &status, 0) == 0 &&
                S_ISCHR(status.st_mode) && status.st_rdev == device)
                ++count;
        }
    }
    return count;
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
    inboxPacer_.setTimerType(Qt::PreciseTimer);
    inboxPacer_.setInterval(kChunkMs);
    connect(&inboxPacer_, &QTimer::timeout, this, &SerialLine::passDue);
    settingsPoll_.setInterval(kSettingsPollMs);
    connect(&settingsPoll_, &QTimer::timeout, this, [this] { checkSettings(false); });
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

    // Held before the watch begins, so every open and close the watch sees is the program's.
    UniqueFd device(::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    UniqueFd watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!device.valid() || !watch.valid() ||
        inotify_add_watch(watch.get(), name, IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE) < 0) {
        error = systemError("cannot watch the pseudo-terminal's device");
        return false;
    }

    struct stat status {};
    if (::fstat(device.get(), &status) != 0) {
        error = systemError("cannot look at the pseudo-terminal's device");
        return false;
    }
    readable_.reset();
    watchReadable_.reset();
    deviceNumber_ = status.st_rdev;
    master_ = std::move(master);
    device_ = std::move(device);
    deviceWatch_ = std::move(watch);
    devicePath_ = QString::fromLocal8Bit(name);
    programOpens_ = 0;
    // The master side reads only while the program has the device open.
    readable_ = std::make_unique<QSocketNotifier>(master_.get(), QSocketNotifier::Read);
    readable_->setEnabled(false);
    connect(readable_.get(), &QSocketNotifier::activated, this, &SerialLine::service);
    watchReadable_ = std::make_unique<QSocketNotifier>(deviceWatch_.get(), QSocketNotifier::Read);
    connect(watchReadable_.get(), &QSocketNotifier::activated, this, &SerialLine::service);
    // The settings the line has before any program sets them are the cutter's own.
    lastSettings_ = readLineSettings(master_.get());
    settingsLoggedSinceOpen_ = false;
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

// Takes what came from the program and what it did with the device since the last look.
// The bytes it sent before a close go to the old connection; when it opened the device again
// at once, its new conversation begins with the init command, whose ESC no block line and no
// other command holds, so that is where the bytes of the new connection begin.
void SerialLine::service()
{
    // Data first, then the events: an open is on record before the program can send anything
    // on it, so bytes of a new connection never come without their open.
    QByteArray bytes = drainMaster();
    DeviceEvents events = takeDeviceEvents();
    while (events.closed) {
        bytes += drainMaster();  // what was still sent before the close
        const DeviceEvents later = takeDeviceEvents();
        QByteArray next;
        if (events.openedAfterClose || later.opened) {
            const qsizetype init = bytes.indexOf('\x1b');
            if (init >= 0) {
                next = bytes.mid(init);
                bytes.truncate(init);
            }
        }
        take(bytes);
        endConnection();
        bytes = next;
        events = later;
        if (programOpens_ > 0)
            beginConnection();
    }
    if (events.opened)
        beginConnection();
    if (programOpens_ == 0)
        return;  // nobody to have sent anything
    if (!bytes.isEmpty())
        checkSettings(true);
    take(bytes);
}

QByteArray SerialLine::drainMaster()
{
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t n; master_.valid() && (n = ::read(master_.get(), buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    return bytes;
}

// The watch tells in order that the program opened or closed the device, but not how often: the
// system merges an event into the unread one before it when they are alike, which a busy machine
// makes likely (a program that closes its two descriptors one after the other). So once no event
// is left unread, the program's descriptors are counted afresh; a close followed by an open
// among the events is a new connection, whatever the count.
SerialLine::DeviceEvents SerialLine::takeDeviceEvents()
{
    SeenEvents seen;
    const bool wasOpen = programOpens_ > 0;
    bool any = false;
    std::optional<int> held;
    while (readDeviceEvents(seen)) {
        any = true;
        held = descriptorsElsewhere(deviceNumber_);
    }
    if (!any)
        return {};
    if (held)
        programOpens_ = *held;
    const bool isOpen = programOpens_ > 0;
    DeviceEvents events;
    events.closed = seen.close && (wasOpen || seen.open) && (!isOpen || seen.openAfterClose);
    events.opened = isOpen && (!wasOpen || seen.openAfterClose);
    events.openedAfterClose = events.closed && events.opened;
    return events;
}

// Without /proc the events are all there is: each is counted once.
bool SerialLine::readDeviceEvents(SeenEvents &seen)
{
    bool any = false;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(deviceWatch_.get(), buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if ((event->mask & IN_OPEN) != 0) {
                ++programOpens_;
                seen.openAfterClose |= seen.close;
                seen.open = true;
                any = true;
            } else if ((event->mask & (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE)) != 0) {
                programOpens_ = std::max(programOpens_ - 1, 0);
                seen.close = true;
                any = true;
            }
        }
    }
    return any;
}

void SerialLine::beginConnection()
{
    settingsLoggedSinceOpen_ = false;
    readable_->setEnabled(true);
}

// The program closed the device: what it sent that has not come through the line is lost,
// and whatever was still to be sent to it has no one to go to.
void SerialLine::endConnection()
{
    passDue();
    if (!inbox_.isEmpty()) {
        logLine("the program closed the serial line with " + std::to_string(inbox_.size()) +
                " bytes not yet through it; they are lost");
        inbox_.clear();
    }
    inboxPacer_.stop();
    if (programOpens_ == 0)
        readable_->setEnabled(false);
    outbox_.clear();
    hangUpAt_ = -1;
    pacer_.stop();
    // What the program left unread stays in the device's input for whoever opens it next:
    // thrown away, the next connection starts clean.
    tcflush(device_.get(), TCIFLUSH);
    Q_EMIT closed();
}

// Bytes from the program: passed on at once, or with paced reading as the line carries them.
void SerialLine::take(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    if (!pacedReading_) {
        Q_EMIT received(bytes);
        return;
    }
    if (inbox_.isEmpty()) {
        inboxClock_.start();  // the line was idle: these bytes start on the wire now
        passedSinceClock_ = 0;
    }
    inbox_.append(bytes);
    if (!inboxPacer_.isActive())
        inboxPacer_.start();
}

void SerialLine::passDue()
{
    if (inbox_.isEmpty()) {
        inboxPacer_.stop();
        return;
    }
    const auto due = static_cast<qint64>(inboxClock_.nsecsElapsed() * 1e-9 * bytesPerSecond_) -
                     passedSinceClock_;
    const qsizetype count = std::min<qint64>(due, inbox_.size());
    if (count <= 0)
        return;
    const QByteArray through = inbox_.left(count);
    inbox_.remove(0, count);
    passedSinceClock_ += count;
    if (inbox_.isEmpty())
        inboxPacer_.stop();
    Q_EMIT received(through);
}

void SerialLine::checkSettings(bool atRead)
{
    if (!master_.valid() || programOpens_ == 0)
        return;
    const auto settings = readLineSettings(master_.get());
    if (!settings || (settings == lastSettings_ && (!atRead || settingsLoggedSinceOpen_)))
        return;
    lastSettings_ = settings;
    settingsLoggedSinceOpen_ = true;
    logLine("line " + describeLine(*settings, framingVisible_));
}

void SerialLine::send(const Reply &reply)
{
    if (!master_.valid() || programOpens_ == 0 || hangUpTimer_.isActive())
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
    inboxPacer_.stop();
    inbox_.clear();
    settingsPoll_.stop();
    outbox_.clear();
    hangUpAt_ = -1;
    readable_.reset();
    watchReadable_.reset();
    device_.reset();
    master_.reset();
    deviceWatch_.reset();
    programOpens_ = 0;
    Q_EMIT closed();

    QString error;
    if (!open(error)) {
        logLine("the serial line stays down: " + error.toStdString());
        return;
    }
    Q_EMIT reopened(devicePath_);
}
