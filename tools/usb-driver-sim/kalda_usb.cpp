#include "kalda_usb.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include "usb_wire.h"

namespace {

// How long the simulator may take to hand out a pipe before the open counts as failed.
constexpr int kAnswerSeconds = 2;

int fail(int error)
{
    errno = error;
    return -1;
}

// Closes the control connection without disturbing the errno of the failure being reported.
int closeAndFail(int fd, int error)
{
    close(fd);
    return fail(error);
}

bool isPipeName(const char *name)
{
    return name != nullptr &&
           (std::strcmp(name, kReplyPipeName) == 0 || std::strcmp(name, kCommandPipeName) == 0);
}

// A write to a device that has gone fails with an error; it never raises a signal. A write
// to a socket whose other end has closed raises SIGPIPE, so the library ignores that signal,
// whatever handler was set for it.
void ignoreSigpipe()
{
    std::signal(SIGPIPE, SIG_IGN);
}

int connectToSimulator()
{
    const char *path = std::getenv(kUsbSocketVariable);
    if (path == nullptr || *path == '\0')
        return fail(ENODEV);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (std::strlen(path) >= sizeof address.sun_path)
        return fail(ENAMETOOLONG);
    std::strcpy(address.sun_path, path);

    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const timeval wait {kAnswerSeconds, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    if (connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return closeAndFail(fd, errno);
    return fd;
}

// Sends the pipe's name and a line feed; 0 or the error.
int sendRequest(int fd, const char *name)
{
    char line[16] = {};
    const std::size_t length = std::strlen(name);
    std::memcpy(line, name, length);
    line[length] = '\n';
    const ssize_t sent = send(fd, line, length + 1, MSG_NOSIGNAL);
    if (sent < 0)
        return errno;
    return sent == static_cast<ssize_t>(length + 1) ? 0 : EIO;
}

// The simulator's answer: one byte, with the pipe's descriptor attached when it is granted.
int receivePipe(int fd)
{
    char answer = 0;
    iovec data {&answer, 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message {};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;

    const ssize_t received = recvmsg(fd, &message, MSG_CMSG_CLOEXEC);
    if (received < 0)
        return -1;
    int pipe = -1;
    const cmsghdr *header = CMSG_FIRSTHDR(&message);
    if (header != nullptr && header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS)
        std::memcpy(&pipe, CMSG_DATA(header), sizeof pipe);
    if (received == 1 && answer == kPipeGranted && pipe >= 0)
        return pipe;
    if (pipe >= 0)
        close(pipe);
    return fail(received == 0 ? ECONNRESET : EBUSY);
}

} // namespace

extern "C" int open_file(const char *name, int /*flags*/)
{
    if (!isPipeName(name))
        return fail(ENOENT);
    const int control = connectToSimulator();
    if (control < 0)
        return -1;
    if (const int error = sendRequest(control, name); error != 0)
        return closeAndFail(control, error);
    const int pipe = receivePipe(control);
    if (pipe < 0)
        return closeAndFail(control, errno);
    close(control);
    ignoreSigpipe();
    return pipe;
}
