#pragma once

#include <functional>

#include <QString>

#include "usb_connection.h"

// The maker's USB driver library "KaldaUSB", loaded at run time. It offers the cutter's USB
// connection as two named pipes: "PIPE00" carries the cutter's replies to the program,
// "PIPE01" the program's commands to the cutter. A pipe is a file descriptor; a read with
// nothing waiting returns at once.
namespace KaldaUsbLibrary {

inline constexpr int kWritePipe = 0;  // "PIPE01"
inline constexpr int kReadPipe = 1;   // "PIPE00", emptied of stale bytes when opened

// Where the library comes from: the library search path by default, or an explicit file
// (a setting). A bare name is never looked for in the current folder.
void setLibraryFile(const QString &path);

// Opens a pipe; -1 when the library, its entry point or the pipe is missing (the library is
// then unloaded again). `whileEmptying` runs between the reads that empty the read pipe.
int openUsbPipe(int which, const std::function<void()> &whileEmptying = {});
// The same, but never on a system too old for USB (a check tests can replace).
int openUsbDevice(int which, const std::function<void()> &whileEmptying = {});
void setSystemSupportsUsb(std::function<bool()> check);
void freeUsbLibrary();
bool isLibraryLoaded();

// Reads what the pipe holds now, up to `max` bytes; nothing when it holds nothing or fails.
QByteArray readPipe(int pipe, int max);
// Writes `data` in one call; the number of bytes the pipe took, -1 on failure.
qint64 writePipe(int pipe, const QByteArray &data);
void closePipe(int pipe);

} // namespace KaldaUsbLibrary

// The cutter reached through the maker's driver library.
class DriverLibraryConnection final : public UsbConnection {
public:
    // `whileEmptying` runs between the reads that empty the reply pipe when it opens.
    explicit DriverLibraryConnection(std::function<void()> whileEmptying = {});
    ~DriverLibraryConnection() override;
    DriverLibraryConnection(const DriverLibraryConnection &) = delete;
    DriverLibraryConnection &operator=(const DriverLibraryConnection &) = delete;

    bool open(QString &detail) override;
    void close() override;
    bool isOpen() const override { return readPipe_ >= 0 && writePipe_ >= 0; }
    std::optional<QByteArray> read(int max) override;
    qint64 write(QByteArrayView bytes) override;
    bool isPresent() override;

private:
    std::function<void()> whileEmptying_;
    int readPipe_ = -1;
    int writePipe_ = -1;
};
