#include "kalda_usb.h"

#include <cerrno>
#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <fcntl.h>
#include <unistd.h>

namespace KaldaUsbLibrary {
namespace {

using OpenFile = int (*)(const char *name, int flags);

// The module's state: one library for the whole program, as the driver expects.
struct Module {
    std::unique_ptr<QLibrary> library;
    OpenFile openFile = nullptr;
    QString file;
    std::function<bool()> supportsUsb = [] { return true; };
};

Module &libraryState()
{
    static Module module;
    return module;
}

bool loadLibrary()
{
    Module &m = libraryState();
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

void setLibraryFile(const QString &path)
{
    freeUsbLibrary();
    libraryState().file = path;
}

void setSystemSupportsUsb(std::function<bool()> check)
{
    libraryState().supportsUsb = std::move(check);
}

bool isLibraryLoaded()
{
    return libraryState().library != nullptr;
}

void freeUsbLibrary()
{
    Module &m = libraryState();
    if (m.library)
        m.library->unload();
    m.library.reset();
    m.openFile = nullptr;
}

int openUsbPipe(int which, const std::function<void()> &whileEmptying)
{
    if (which != kWritePipe && which != kReadPipe)
        return -1;
    if (!loadLibrary())
        return -1;
    const int pipe = libraryState().openFile(which == kWritePipe ? "PIPE01" : "PIPE00", 0);
    if (pipe < 0) {
        freeUsbLibrary();
        return -1;
    }
    ::fcntl(pipe, F_SETFD, FD_CLOEXEC);
    if (which == kReadPipe) {
        // Bytes left over from an earlier exchange would be taken for the next reply.
        while (!readPipe(pipe, 259).isEmpty()) {
            if (whileEmptying)
                whileEmptying();
        }
    }
    return pipe;
}

int openUsbDevice(int which, const std::function<void()> &whileEmptying)
{
    if (!libraryState().supportsUsb())
        return -1;
    return openUsbPipe(which, whileEmptying);
}

QByteArray readPipe(int pipe, int max)
{
    QByteArray data(max, Qt::Uninitialized);
    const ssize_t got = ::read(pipe, data.data(), static_cast<std::size_t>(max));
    data.resize(got > 0 ? static_cast<qsizetype>(got) : 0);
    return data;
}

qint64 writePipe(int pipe, const QByteArray &data)
{
    ssize_t written;
    do {
        written = ::write(pipe, data.constData(), static_cast<std::size_t>(data.size()));
    } while (written < 0 && errno == EINTR);
    return written;
}

void closePipe(int pipe)
{
    if (pipe >= 0)
        ::close(pipe);
}

} // namespace KaldaUsbLibrary

DriverLibraryConnection::DriverLibraryConnection(std::function<void()> whileEmptying)
    : whileEmptying_(std::move(whileEmptying))
{
}

DriverLibraryConnection::~DriverLibraryConnection()
{
    close();
}

bool DriverLibraryConnection::open(QString &detail)
{
    close();
    readPipe_ = KaldaUsbLibrary::openUsbDevice(KaldaUsbLibrary::kReadPipe, whileEmptying_);
    if (readPipe_ >= 0)
        writePipe_ = KaldaUsbLibrary::openUsbDevice(KaldaUsbLibrary::kWritePipe);
    if (isOpen())
        return true;
    close();
    detail =
        QCoreApplication::translate("UsbCutter", "The USB cutter or its driver library (libKaldaUSB) was not found.");
    return false;
}

void DriverLibraryConnection::close()
{
    KaldaUsbLibrary::closePipe(readPipe_);
    KaldaUsbLibrary::closePipe(writePipe_);
    readPipe_ = -1;
    writePipe_ = -1;
}

std::optional<QByteArray> DriverLibraryConnection::read(int max)
{
    QByteArray data(max, Qt::Uninitialized);
    const ssize_t got = ::read(readPipe_, data.data(), static_cast<std::size_t>(max));
    // A pipe with nothing waiting says so (EAGAIN); an end of file is a cutter that went away,
    // never "nothing yet", or a reply cut off there would pass for a whole one.
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
        return std::nullopt;
    data.resize(got > 0 ? static_cast<qsizetype>(got) : 0);
    return data;
}

qint64 DriverLibraryConnection::write(QByteArrayView bytes)
{
    const qint64 written = KaldaUsbLibrary::writePipe(writePipe_, bytes.toByteArray());
    // A pipe that is full takes nothing: a short write, not a broken connection.
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return 0;
    return written;
}

bool DriverLibraryConnection::isPresent()
{
    const int pipe = KaldaUsbLibrary::openUsbDevice(KaldaUsbLibrary::kWritePipe);
    if (pipe < 0)
        return false;
    KaldaUsbLibrary::closePipe(pipe);
    KaldaUsbLibrary::freeUsbLibrary();
    return true;
}
