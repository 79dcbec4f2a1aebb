#include "kalda_usb.h"

#include <cerrno>
#include <memory>

#include <QFileInfo>
#include <QLibrary>

#include <fcntl.h>
#include <unistd.h>

namespace Kaldausb {
namespace {

using OpenFile = int (*)(const char *name, int flags);

// The module's state: one library for the whole program, as the driver expects.
struct Module {
    std::unique_ptr<QLibrary> library;
    OpenFile openFile = nullptr;
    QString file;
    std::function<bool()> supportsUsb = [] { return true; };
};

Module &State()
{
    static Module module;
    return module;
}

bool Load()
{
    Module &m = State();
    if (m.library)
        return true;
    // A bare name goes through the dynamic loader's search path, which does not hold the
    // current folder unless the user put it there; an explicit setting must be a full path.
    const QString name = m.file.isEmpty() ? QStringLiteral("KaldaUSB") : m.file;
    if (!m.file.isEmpty() && QFileInfo(m.file).isRelative())
        return false;
    auto library = std::make_unique<QLibrary>(name);
    if (!library->load())
        return false;
    m.openFile = reinterpret_cast<OpenFile>(library->resolve("open_file"));
    if (!m.openFile) {
        library->unload();
        return false;
    }
    m.library = std::move(library);
    return true;
}

} // namespace

void SetLibraryFile(const QString &path)
{
    FreeUsbLibrary();
    State().file = path;
}

void SetSystemSupportsUsb(std::function<bool()> check)
{
    State().supportsUsb = std::move(check);
}

bool IsLibraryLoaded()
{
    return State().library != nullptr;
}

void FreeUsbLibrary()
{
    Module &m = State();
    if (m.library)
        m.library->unload();
    m.library.reset();
    m.openFile = nullptr;
}

int OpenUsbPipe(int which, const std::function<void()> &whileEmptying)
{
    if (which != kWritePipe && which != kReadPipe)
        return -1;
    if (!Load())
        return -1;
    const int pipe = State().openFile(which == kWritePipe ? "PIPE01" : "PIPE00", 0);
    if (pipe < 0) {
        FreeUsbLibrary();
        return -1;
    }
    ::fcntl(pipe, F_SETFD, FD_CLOEXEC);
    if (which == kReadPipe) {
        // Bytes left over from an earlier exchange would be taken for the next reply.
        while (!ReadPipe(pipe, 259).isEmpty()) {
            if (whileEmptying)
                whileEmptying();
        }
    }
    return pipe;
}

int OpenUsbDevice(int which, const std::function<void()> &whileEmptying)
{
    if (!State().supportsUsb())
        return -1;
    return OpenUsbPipe(which, whileEmptying);
}

QByteArray ReadPipe(int pipe, int max)
{
    QByteArray data(max, Qt::Uninitialized);
    const ssize_t got = ::read(pipe, data.data(), static_cast<std::size_t>(max));
    data.resize(got > 0 ? static_cast<qsizetype>(got) : 0);
    return data;
}

qint64 WritePipe(int pipe, const QByteArray &data)
{
    ssize_t written;
    do {
        written = ::write(pipe, data.constData(), static_cast<std::size_t>(data.size()));
    } while (written < 0 && errno == EINTR);
    return written;
}

void ClosePipe(int pipe)
{
    if (pipe >= 0)
        ::close(pipe);
}

} // namespace Kaldausb
