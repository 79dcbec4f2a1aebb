/*
 * Runs the cutter simulator as a child process and talks to it as the program does. Simulator
 * reads the simulator's announcement lines ("serial <device>", "usb <socket>") from its standard
 * output and keeps all of its standard error, so waits and counts cover the whole run. TestLink
 * has two forms. SerialLink uses the raw pseudo-terminal with reads that do not block and waits
 * for ">". UsbLink uses the two pipes opened through the USB library's open_file and gathers
 * replies in timed bursts. The helpers at the end run the program's read sequence and build
 * expected block text from a Document or from the simulator's own language.
 */
#include "sim_harness.h"

#include <cerrno>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QtGlobal>

#include "document/language_block.h"
#include "document/revision.h"

namespace {

// How long the simulator may take to start (a sanitized build on a busy machine).
constexpr int kStartMs = 20000;
// The program's USB polling: a pause between reads, a burst ends on the first empty read.
constexpr int kUsbPollMs = 20;

// Waits until `fd` is readable or `deadline` passes; true when readable (or hung up).
bool WaitReadable(int fd, const QDeadlineTimer &deadline)
{
    pollfd watched{fd, POLLIN, 0};
    // A negative remaining time is clamped to 0, so an expired or unbounded deadline makes poll
    // check once and not block.
    const int ms = static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
    return ::poll(&watched, 1, ms) > 0;
}

class SerialLink final : public TestLink {
public:
    explicit SerialLink(int fd) : fd_(fd) {}
    ~SerialLink() override { close(); }

    bool send(QByteArrayView bytes) override
    {
        const auto size = static_cast<std::size_t>(bytes.size());
        return ::write(fd_, bytes.data(), size) == bytes.size();
    }

    QByteArray reply(int timeoutMs) override
    {
        const QDeadlineTimer deadline(timeoutMs);
        QByteArray got;
        // Stops at the first read that brings ">". Bytes after it in the same read are kept, and a
        // reply without ">" is returned as empty.
        while (!got.contains('>') && WaitReadable(fd_, deadline)) {
            if (!readSome(got))
                break;
        }
        return got.contains('>') ? got : QByteArray();
    }

    QByteArray collect(int ms) override
    {
        const QDeadlineTimer deadline(ms);
        QByteArray got;
        // Ends when nothing becomes readable before the deadline, or when the line is down.
        while (WaitReadable(fd_, deadline)) {
            if (!readSome(got))
                break;
        }
        return got;
    }

    void close() override
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    // False when the line is down.
    bool readSome(QByteArray &into)
    {
        char buffer[4096];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n > 0)
            into.append(buffer, n);
        // The descriptor does not block, so EAGAIN only means no data yet and the wait goes on; a
        // read of 0 (hang-up) or any other error ends it.
        return n > 0 || (n < 0 && errno == EAGAIN);
    }

    int fd_ = -1;
};

class UsbLink final : public TestLink {
public:
    UsbLink(int readPipe, int writePipe) : read_(readPipe), write_(writePipe) {}
    ~UsbLink() override { close(); }

    bool send(QByteArrayView bytes) override
    {
        const auto size = static_cast<std::size_t>(bytes.size());
        return ::write(write_, bytes.data(), size) == bytes.size();
    }

    // As the program collects a burst: polls until data comes, then reads until a read
    // brings nothing.
    QByteArray reply(int timeoutMs) override
    {
        const QDeadlineTimer deadline(timeoutMs);
        QByteArray burst;
        // Checks once, then reads every 20 ms until data comes or the deadline passes.
        while (!readSome(burst) && !deadline.hasExpired())
            QThread::msleep(kUsbPollMs);
        // Always pauses and reads at least once more, even after a timeout, and stops at the first
        // empty read. A reply split over pauses of more than 20 ms is returned as its first burst
        // only.
        do {
            QThread::msleep(kUsbPollMs);
        } while (readSome(burst));
        return burst;
    }

    QByteArray collect(int ms) override
    {
        const QDeadlineTimer deadline(ms);
        QByteArray got;
        // Unlike the serial form, this reads for the whole period and does not stop when the data
        // stops.
        while (!deadline.hasExpired()) {
            readSome(got);
            QThread::msleep(kUsbPollMs);
        }
        return got;
    }

    void close() override
    {
        for (int *fd : {&read_, &write_}) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
    }

private:
    bool readSome(QByteArray &into)
    {
        char buffer[4096];
        const ssize_t n = ::read(read_, buffer, sizeof buffer);
        if (n > 0)
            into.append(buffer, n);
        return n > 0;
    }

    int read_ = -1;
    int write_ = -1;
};

} // namespace

Simulator::Simulator(const QStringList &arguments, bool usb)
{
    QStringList all = arguments;
    if (usb) {
        // The socket lives in the simulator's own temporary folder, so it goes away with the
        // object.
        socketPath_ = dir_.filePath(QStringLiteral("usb.sock"));
        all << QStringLiteral("--usb-socket") << socketPath_;
    }
    // The simulator makes umockdev's test beds; it runs in none.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_PRELOAD"));
    environment.remove(QStringLiteral("UMOCKDEV_DIR"));
    process_.setProcessEnvironment(environment);
    process_.start(kSimulatorPath, all);
    devicePath_ = readAnnouncement("serial", kStartMs);
    // A USB announcement that does not name the requested socket clears the device, so ready()
    // reports the start as failed.
    if (usb && readAnnouncement("usb", kStartMs) != socketPath_)
        devicePath_.clear();
}

Simulator::~Simulator()
{
    terminate();
}

QString Simulator::readAnnouncement(const char *what, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Waits for a whole line, and gives up at the deadline or when the process has stopped.
    while (!process_.canReadLine()) {
        if (deadline.hasExpired() || process_.state() == QProcess::NotRunning ||
            !process_.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            break;
    }
    if (!process_.canReadLine())
        return {};
    const QString line = QString::fromLocal8Bit(process_.readLine()).trimmed();
    const QString prefix = QLatin1String(what) + QLatin1Char(' ');
    // The line is consumed even when its prefix does not match, so it cannot be read again.
    return line.startsWith(prefix) ? line.mid(prefix.size()) : QString();
}

QString Simulator::nextDevice(int timeoutMs)
{
    return readAnnouncement("serial", timeoutMs);
}

QByteArray Simulator::errors()
{
    // Adds to what was read before, so counts and searches cover everything the simulator has
    // written to standard error so far.
    errors_ += process_.readAllStandardError();
    return errors_;
}

bool Simulator::waitForError(const QByteArray &text, int timeoutMs)
{
    return waitUntil([&] { return errors().contains(text); }, timeoutMs);
}

qsizetype Simulator::linkCloses()
{
    // Counts over the collected standard error; each call reads what has arrived since the last
    // one.
    return errors().count(" link closed\n");
}

bool Simulator::waitForLinkCloses(qsizetype count, int timeoutMs)
{
    return waitUntil([&] { return linkCloses() >= count; }, timeoutMs);
}

bool Simulator::waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        // Checks `done` once more on timeout or exit, because the last output may have completed
        // it.
        if (deadline.hasExpired() || process_.state() == QProcess::NotRunning)
            return done();
        // Waits at most 50 ms at a time, so standard error is checked again at least that often.
        process_.waitForReadyRead(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 50)));
    }
    return true;
}

int Simulator::waitForExit(int timeoutMs)
{
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(timeoutMs))
        return -1;
    // Reads standard error one last time so errors() holds the process's final output.
    errors();
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

int Simulator::terminate()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        // The process gets as long to stop as it got to start; after that it is killed and the
        // result is -1.
        if (!process_.waitForFinished(kStartMs)) {
            process_.kill();
            process_.waitForFinished();
            return -1;
        }
    }
    errors();
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

QByteArray TestLink::exchange(QByteArrayView command, int timeoutMs)
{
    return send(command) ? reply(timeoutMs) : QByteArray();
}

std::unique_ptr<TestLink> OpenSerial(const QString &devicePath)
{
    // O_NONBLOCK lets SerialLink wait with poll and see EAGAIN instead of blocking in read.
    const int fd = ::open(QFile::encodeName(devicePath).constData(),
                          O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // Raw 8-bit bytes both ways, as the program sets its port.
    termios settings{};
    tcgetattr(fd, &settings);
    cfmakeraw(&settings);
    cfsetspeed(&settings, B9600);
    tcsetattr(fd, TCSANOW, &settings);
    return std::make_unique<SerialLink>(fd);
}

int UsbOpenFile(const char *name)
{
    using OpenFile = int (*)(const char *, int);
    // The library is loaded and open_file looked up once, on the first call; the static's
    // initialization runs once even with several threads.
    static const OpenFile openFile = [] {
        void *library = ::dlopen(QFile::encodeName(kUsbLibraryPath).constData(), RTLD_NOW);
        if (library == nullptr)
            qFatal("cannot load %s: %s", qPrintable(kUsbLibraryPath), ::dlerror());
        return reinterpret_cast<OpenFile>(::dlsym(library, "open_file"));
    }();
    if (openFile == nullptr)
        qFatal("libKaldaUSB.so has no open_file");
    return openFile(name, 0);
}

std::unique_ptr<TestLink> OpenUsb(const QString &socketPath)
{
    // Set in this process before either pipe is opened.
    qputenv("KALDA_USB_SOCKET", QFile::encodeName(socketPath));
    // The order of the program: the reply pipe first, emptied, then the command pipe.
    const int readPipe = UsbOpenFile("PIPE00");
    const int writePipe = UsbOpenFile("PIPE01");
    // The link is made before the check, so returning null destroys it, and its close releases
    // whichever pipe did open.
    auto link = std::make_unique<UsbLink>(readPipe, writePipe);
    if (readPipe < 0 || writePipe < 0)
        return nullptr;
    return link;
}

std::unique_ptr<TestLink> openLink(LinkKind kind, const Simulator &simulator)
{
    return kind == LinkKind::Serial ? OpenSerial(simulator.devicePath())
                                    : OpenUsb(simulator.socketPath());
}

QByteArray ReadLanguageText(TestLink &link)
{
    // The wake-up sequence, then each language selected and read, then the query; any empty reply
    // stops the read.
    const char *const steps[] = {"\x1b;@:\n", "SET LANGUAGE ENGLISH.", "READ_LANGUAGE.",
                                 "SET LANGUAGE CUSTOM.", "READ_LANGUAGE.", "QUERY."};
    QByteArray replies[std::size(steps)];
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        replies[k] = link.exchange(steps[k]);
        if (replies[k].isEmpty())
            return {};
    }
    const QByteArray &query = replies[5];
    const auto size = static_cast<std::size_t>(query.size());
    const std::string revisionLine = revisionLineOf(std::string_view(query.constData(), size));
    // Joins the English block reply, the custom block reply and the revision line taken from the
    // query reply, each ending in "\r\n"; the ">" that ends each block reply is what separates the
    // blocks for a reader that splits at lines holding ">".
    return replies[2] + "\r\n" + replies[4] + "\r\n" + QByteArray::fromStdString(revisionLine) +
           "\r\n";
}

QByteArray BlockLines(const Document &document)
{
    std::string out;
    for (int index = 1; index < document.nodeCount(); ++index) {
        if (const auto *group = document.groupAt(index)) {
            // Puts a blank line before every group except the first, like the writer in
            // reference_build.cpp.
            if (index > 1)
                out.append(kLineEnd);
            appendBlockLine(out, group->itemCount(), group->name());
        } else {
            appendBlockLine(out, document.itemAt(index)->maxLength(),
                            document.itemAt(index)->textToSend());
        }
    }
    return QByteArray::fromStdString(out);
}

QByteArray BuiltInBlockLinesWithOneChange()
{
    Simulator sim({QStringLiteral("--baud"), kFastBaud});
    if (!sim.ready())
        return {};
    const auto talk = openLink(LinkKind::Serial, sim);
    // Each setup command must get exactly "\r\n>"; any other reply gives an empty result.
    if (!talk || talk->exchange("\x1b;@:\n") != "\r\n>" || talk->exchange("SET LANGUAGE CUSTOM.") != "\r\n>")
        return {};
    const QByteArray block = talk->exchange("READ_LANGUAGE.");
    if (!block.endsWith("\"\r\n\r\n\r\n>"))
        return {};
    // chopped(5) removes the final "\r\n\r\n>", so the last item line keeps its "\r\n". The result
    // is kept only when exactly one quoted "Kraft" remains after the replacement.
    QByteArray lines = block.chopped(5).replace("\"Druck\"", "\"Kraft\"");
    return lines.count("\"Kraft\"") == 1 ? lines : QByteArray();
}
