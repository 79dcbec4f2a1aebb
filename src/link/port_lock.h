#pragma once

#include <optional>

#include <QString>
#include <QStringList>

// Our claim on a serial device for one session, taken before anything on the line is touched.
// Another program's claim is respected in every form in use on Linux:
//   - a lock file "LCK..<name>" in one of the lock folders, holding the owner's PID on its
//     first line: the lockdev form ("%10d\n", as minicom and lockdev write it, named after the
//     device's file name: LCK..ttyUSB0, LCK..4 for /dev/pts/4) and Qt's form (the path below
//     /dev with '/' as '_': LCK..pts_4, LCK..serial_by-id_usb-...), for the device as named
//     and as its links resolve. A lock file whose owner lives refuses the port and is never
//     removed; one whose owner is gone is no claim;
//   - an exclusive flock on the device (pyserial's exclusive mode, systemd), which we take too,
//     on a descriptor of our own kept until release();
//   - exclusive use (TIOCEXCL), which makes the device refuse to open.
class PortLock final {
public:
    enum class Result { Taken, Missing, Denied, InUse, Failed };

    PortLock() = default;
    ~PortLock();
    PortLock(const PortLock &) = delete;
    PortLock &operator=(const PortLock &) = delete;

    // The folders lock files are looked for in; the system's by default.
    static QStringList systemLockFolders();
    void setLockFolders(QStringList folders) { folders_ = std::move(folders); }
    // Every name a lock file for `device` may have.
    static QStringList lockFileNames(const QString &device);

    // Claims `device`; on anything but Taken, `detail` says why for the user.
    Result acquire(const QString &device, QString &detail);
    void release();
    bool held() const { return fd_ >= 0; }
    // Our own descriptor of the device, open while the claim is held.
    int descriptor() const { return fd_; }
    // The system's error of the last acquire() that could not open the device; 0 otherwise.
    int systemError() const { return error_; }

private:
    std::optional<QString> foreignLock(const QString &device) const;

    QStringList folders_ = systemLockFolders();
    int fd_ = -1;
    int error_ = 0;
};
