#include "usb_port.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <QFile>
#include <QList>
#include <QTimer>

#include "log.h"
#include "reply_parts.h"
#include "usb_wire.h"

namespace {

// A request line longer than this is no pipe name.
constexpr qsizetype kLongestRequest = 64;
// How often a stalled command pipe is checked for the program having closed it.
constexpr int kStallPollMs = 200;
QString systemError(const QString &what)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
}

bool setNonBlocking(int fd)
{
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

// Sends one answer byte, with `pipe` attached when it is not -1.
bool sendAnswer(int fd, char answer, int pipe)
{
    iovec data{&answer, 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    if (pipe >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr *header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &pipe, sizeof pipe);
    }
    return sendmsg(fd, &message, MSG_NOSIGNAL) == 1;
}

bool peerClosed(int fd)
{
    pollfd watched{fd, POLLRDHUP, 0};
    return ::poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP)) != 0;
}

} // namespace

// A library's request for a pipe, until its name line is in.
struct UsbPort::Request {
    UniqueFd fd;
    QByteArray line;
    std::unique_ptr<QSocketNotifier> readable;  // declared after fd: goes before it closes
    bool done = false;
};

struct UsbPort::ReplyPipe {
    UniqueFd ours;
    QByteArray outbox;  // what did not fit into the pipe yet
    std::unique_ptr<QSocketNotifier> readable;  // only to notice the program closing its end
    std::unique_ptr<QSocketNotifier> writable;  // while the outbox waits for room
    bool done = false;
};

struct UsbPort::CommandPipe {
    UniqueFd ours;
    UniqueFd theirs;  // a copy of the program's end, kept for the short-write fault only
    std::unique_ptr<QSocketNotifier> readable;
    bool stalled = false;
    bool done = false;
};

UsbPort::UsbPort(QString socketPath, std::optional<int> stallFrom,
                 std::function<int()> commandsTaken, int split, int pauseMs, QObject *parent)
    : QObject(parent)
    , socketPath_(std::move(socketPath))
    , stallFrom_(stallFrom)
    , commandsTaken_(std::move(commandsTaken))
    , split_(split)
{
    partPause_.setSingleShot(true);
    partPause_.setTimerType(Qt::PreciseTimer);
    partPause_.setInterval(pauseMs);
    connect(&partPause_, &QTimer::timeout, this, &UsbPort::sendNextPart);
    stallPoll_.setInterval(kStallPollMs);
    connect(&stallPoll_, &QTimer::timeout, this, [this] {
        for (auto &pipe : commandPipes_) {
            if (pipe->stalled && !pipe->done && peerClosed(pipe->ours.get()))
                retire(*pipe);
        }
    });
}

UsbPort::~UsbPort()
{
    if (listener_.valid())
        QFile::remove(socketPath_);
}

bool UsbPort::listen(QString &error)
{
    const QByteArray path = QFile::encodeName(socketPath_);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
        error = QStringLiteral("the socket path %1 is too long").arg(socketPath_);
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));

    // A socket left behind by an earlier run is replaced; any other file is not.
    struct stat existing {};
    if (::lstat(path.constData(), &existing) == 0) {
        if (!S_ISSOCK(existing.st_mode)) {
            error = QStringLiteral("%1 exists and is no socket").arg(socketPath_);
            return false;
        }
        ::unlink(path.constData());
    }
    UniqueFd listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!listener.valid() ||
        ::bind(listener.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(listener.get(), 16) != 0) {
        error = systemError(QStringLiteral("cannot listen on %1").arg(socketPath_));
        return false;
    }
    listener_ = std::move(listener);
    acceptable_ = std::make_unique<QSocketNotifier>(listener_.get(), QSocketNotifier::Read);
    connect(acceptable_.get(), &QSocketNotifier::activated, this, &UsbPort::accept);
    return true;
}

void UsbPort::accept()
{
    for (;;) {
        UniqueFd fd(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!fd.valid())
            return;
        auto request = std::make_unique<Request>();
        request->fd = std::move(fd);
        request->readable =
            std::make_unique<QSocketNotifier>(request->fd.get(), QSocketNotifier::Read);
        connect(request->readable.get(), &QSocketNotifier::activated, this,
                [this, raw = request.get()] { readRequest(raw); });
        requests_.push_back(std::move(request));
    }
}

void UsbPort::readRequest(Request *request)
{
    char buffer[kLongestRequest];
    const ssize_t n = ::read(request->fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EAGAIN)
        return;
    if (n > 0)
        request->line.append(buffer, n);
    const qsizetype end = request->line.indexOf('\n');
    if (end >= 0) {
        request->line.truncate(end);
        grant(*request);
    } else if (n > 0 && request->line.size() <= kLongestRequest) {
        return;  // the rest of the name is still on its way
    }
    request->done = true;
    request->readable->setEnabled(false);
    schedulePrune();
}

void UsbPort::grant(Request &request)
{
    const bool reply = request.line == kReplyPipeName;
    const bool command = request.line == kCommandPipeName;
    int ends[2] = {-1, -1};
    if ((!reply && !command) || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        logLine("refused a request for the pipe " + printable(request.line));
        sendAnswer(request.fd.get(), kPipeRefused, -1);
        return;
    }
    UniqueFd ours(ends[0]);
    const UniqueFd theirs(ends[1]);
    setNonBlocking(ours.get());

    if (reply) {
        // The program's reads must never wait for the cutter.
        setNonBlocking(theirs.get());
        if (!sendAnswer(request.fd.get(), kPipeGranted, theirs.get()))
            return;
        auto pipe = std::make_unique<ReplyPipe>();
        pipe->ours = std::move(ours);
        pipe->readable = std::make_unique<QSocketNotifier>(pipe->ours.get(), QSocketNotifier::Read);
        connect(pipe->readable.get(), &QSocketNotifier::activated, this,
                [this, raw = pipe.get()] { watchReplyPipe(raw); });
        replyPipes_.push_back(std::move(pipe));
        return;
    }

    auto pipe = std::make_unique<CommandPipe>();
    pipe->ours = std::move(ours);
    if (stallFrom_)
        pipe->theirs.reset(::dup(theirs.get()));
    pipe->readable = std::make_unique<QSocketNotifier>(pipe->ours.get(), QSocketNotifier::Read);
    connect(pipe->readable.get(), &QSocketNotifier::activated, this,
            [this, raw = pipe.get()] { readCommands(raw); });
    if (stallDue())
        stall(*pipe);
    if (!sendAnswer(request.fd.get(), kPipeGranted, theirs.get()))
        return;
    commandPipes_.push_back(std::move(pipe));
}

void UsbPort::readCommands(CommandPipe *pipe)
{
    // A program closes its pipes before it opens new ones: what came on an older pipe, and
    // its close, go before what comes on a newer one, so a new conversation is not taken
    // into the old one.
    for (const auto &older : commandPipes_) {
        if (older.get() == pipe)
            break;
        if (!older->done && !older->stalled)
            drainCommands(*older);
    }
    if (!pipe->done && !pipe->stalled)
        drainCommands(*pipe);
}

void UsbPort::drainCommands(CommandPipe &pipe)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(pipe.ours.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EAGAIN)
            return;
        if (n <= 0) {
            retire(pipe);
            Q_EMIT closed();
            return;
        }
        Q_EMIT received(QByteArray(buffer, n));
        // A command without a reply may have made the short-write fault due.
        if (stallDue())
            stallAll();
        if (pipe.done || pipe.stalled)
            return;  // hung up or stalled by what the bytes did
    }
}

void UsbPort::watchReplyPipe(ReplyPipe *pipe)
{
    // The program never writes here: anything readable is its end closing, or stray bytes.
    char buffer[256];
    const ssize_t n = ::read(pipe->ours.get(), buffer, sizeof buffer);
    if (n == 0 || (n < 0 && errno != EAGAIN))
        retire(*pipe);
}

void UsbPort::send(const Reply &reply)
{
    if (stallDue())
        stallAll();
    const bool hangsUp = reply.hangUpAfter >= 0;
    for (const QByteArray &part :
         splitReply(hangsUp ? reply.bytes.left(reply.hangUpAfter) : reply.bytes, split_, splitAfterCr_))
        parts_.push_back(Part{part});
    parts_.back().hangUpAfter = hangsUp;
    if (!partPause_.isActive())
        sendNextPart();
}

void UsbPort::sendNextPart()
{
    if (parts_.empty())
        return;
    const Part part = parts_.front();
    parts_.pop_front();
    deliver(part.bytes);
    if (part.hangUpAfter)
        hangUp();
    if (!parts_.empty())
        partPause_.start();
}

void UsbPort::deliver(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    const auto open = std::find_if(replyPipes_.rbegin(), replyPipes_.rend(),
                                   [](const auto &pipe) { return !pipe->done; });
    if (open == replyPipes_.rend()) {
        logLine("no one has the USB reply pipe open, " + std::to_string(bytes.size()) +
                " bytes of a reply are lost");
        return;
    }
    ReplyPipe &pipe = **open;
    pipe.outbox.append(bytes);
    flush(pipe);
}

void UsbPort::flush(ReplyPipe &pipe)
{
    while (!pipe.outbox.isEmpty()) {
        const ssize_t sent = ::send(pipe.ours.get(), pipe.outbox.constData(),
                                    static_cast<std::size_t>(pipe.outbox.size()), MSG_NOSIGNAL);
        if (sent > 0) {
            pipe.outbox.remove(0, sent);
            continue;
        }
        if (sent < 0 && errno == EAGAIN) {
            // The program reads slowly; go on when there is room again.
            if (!pipe.writable) {
                pipe.writable =
                    std::make_unique<QSocketNotifier>(pipe.ours.get(), QSocketNotifier::Write);
                connect(pipe.writable.get(), &QSocketNotifier::activated, this,
                        [this, raw = &pipe] { flush(*raw); });
            }
            pipe.writable->setEnabled(true);
            return;
        }
        retire(pipe);
        return;
    }
    if (pipe.writable)
        pipe.writable->setEnabled(false);
}

bool UsbPort::stallDue() const
{
    return stallFrom_ && commandsTaken_() >= *stallFrom_ - 1;
}

void UsbPort::stallAll()
{
    for (auto &pipe : commandPipes_) {
        if (!pipe->done)
            stall(*pipe);
    }
}

// The short-write fault: the pipe stops taking bytes. Its buffer is filled to the brim from
// the program's side, and the cutter reads no more, so every write the program makes from
// now on finds no room.
void UsbPort::stall(CommandPipe &pipe)
{
    if (pipe.stalled || !pipe.theirs.valid())
        return;
    pipe.stalled = true;
    pipe.readable->setEnabled(false);
    setNonBlocking(pipe.theirs.get());
    const int smallest = 1;  // the system rounds this up to its minimum
    ::setsockopt(pipe.theirs.get(), SOL_SOCKET, SO_SNDBUF, &smallest, sizeof smallest);
    const QByteArray filler(1024, '\0');
    while (::send(pipe.theirs.get(), filler.constData(), static_cast<std::size_t>(filler.size()),
                  MSG_NOSIGNAL) > 0) {
    }
    pipe.theirs.reset();
    logLine("the USB command pipe takes no more bytes");
    stallPoll_.start();
}

void UsbPort::hangUp()
{
    logLine("hanging up the USB connection");
    parts_.clear();
    partPause_.stop();
    for (auto &pipe : replyPipes_)
        retire(*pipe);
    for (auto &pipe : commandPipes_)
        retire(*pipe);
    Q_EMIT closed();
}

template <typename Pipe>
void UsbPort::retire(Pipe &pipe)
{
    if (pipe.done)
        return;
    pipe.done = true;
    pipe.readable->setEnabled(false);
    if constexpr (requires { pipe.writable; }) {
        if (pipe.writable)
            pipe.writable->setEnabled(false);
    }
    ::shutdown(pipe.ours.get(), SHUT_RDWR);
    schedulePrune();
}

// Entries that are done go only after the notifier that finished them has returned.
void UsbPort::schedulePrune()
{
    QTimer::singleShot(0, this, [this] {
        const auto done = [](const auto &entry) { return entry->done; };
        std::erase_if(requests_, done);
        std::erase_if(replyPipes_, done);
        std::erase_if(commandPipes_, done);
        if (std::none_of(commandPipes_.begin(), commandPipes_.end(),
                         [](const auto &pipe) { return pipe->stalled; }))
            stallPoll_.stop();
    });
}
