/*
 * Turns POSIX signals into the Qt signal caught through a socket pair. The handler writes the
 * signal's number as one byte into fds_[1]. A QSocketNotifier on fds_[0] reads that byte in the
 * event loop and emits it. The descriptor is one static slot shared by all instances, so only one
 * watch may exist at a time.
 */
#include "stop_signals.h"

#include <cerrno>

#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// Where the handler writes the signal's number: a handler may do little more than write.
int &wakeDescriptor()
{
    // Static, because the captureless handler cannot reach the object.
    static int fd = -1;
    return fd;
}

} // namespace

StopSignals::StopSignals(std::initializer_list<int> numbers, QObject *parent)
    : QObject(parent)
    , numbers_(numbers)
{
    // If the pair cannot be made, no handler is installed and caught never fires.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds_) != 0)
        return;
    wakeDescriptor() = fds_[1];
    struct sigaction action {};
    action.sa_handler = [](int number) {
        // errno is restored so the code the signal interrupted sees its own errno.
        const int saved = errno;
        const auto byte = static_cast<char>(number);
        [[maybe_unused]] const auto written = ::write(wakeDescriptor(), &byte, 1);
        errno = saved;
    };
    ::sigemptyset(&action.sa_mask);
    // SA_RESTART makes interrupted system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    before_.resize(numbers_.size());
    // Each earlier action is kept in before_ at the same index as its number, for the destructor.
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        ::sigaction(numbers_[i], &action, &before_[i]);
    notifier_ = std::make_unique<QSocketNotifier>(fds_[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        if (::read(fds_[0], &byte, 1) == 1)
            Q_EMIT caught(byte);
    });
}

StopSignals::~StopSignals()
{
    // Handlers are restored before the descriptors go, so no handler of ours writes after they
    // close.
    for (std::size_t i = 0; i < before_.size(); ++i)
        ::sigaction(numbers_[i], &before_[i], nullptr);
    notifier_.reset();
    wakeDescriptor() = -1;
    for (const int fd : fds_) {
        if (fd >= 0)
            ::close(fd);
    }
}
