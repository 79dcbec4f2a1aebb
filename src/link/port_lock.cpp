#include "port_lock.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "device_group.h"

namespace {

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The program's name as the system knows it, or nothing.
QString programName(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(comm.readLine(64)).trimmed();
}

bool isAlive(qint64 pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

QString holderText(const QString &device, qint64 pid)
{
    const QString program = programName(pid);
    return program.isEmpty() ? QCoreApplication::translate("SerialPort", "%1 is in use by process %2.")
                                   .arg(device, QString::number(pid))
                             : QCoreApplication::translate("SerialPort", "%1 is in use by process %2 (%3).")
                                   .arg(device, QString::number(pid), program);
}

// The refusal for a lock file's lines when they name a program that still holds the device.
// Qt's form adds the program's name and the host after the PID: a PID the system gave to
// another program since claims nothing, and a lock of another host cannot be checked and counts.
std::optional<QString> claimOf(const QString &device, const QList<QByteArray> &lines)
{
    bool ok = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
    // A file that names no process claims nothing; one whose owner is gone neither.
    if (!ok || pid <= 0)
        return std::nullopt;
    const QString host = QString::fromUtf8(lines.value(2).trimmed());
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return QCoreApplication::translate("SerialPort", "%1 is in use by process %2 on the host %3.")
            .arg(device, QString::number(pid), host);
    if (!isAlive(pid))
        return std::nullopt;
    const QString program = QFileInfo(QString::fromUtf8(lines.value(1).trimmed())).fileName();
    const QString running = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName();
    if (!program.isEmpty() && !running.isEmpty() && running.compare(program, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return holderText(device, pid);
}

// The process that holds a flock on the file `status` describes, from the system's list of
// locks ("1: FLOCK  ADVISORY  WRITE 4242 00:1a:5 0 EOF"); 0 when it does not say.
qint64 flockHolder(const struct stat &status)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QString file = QStringLiteral("%1:%2:%3")
                             .arg(major(status.st_dev), 2, 16, QLatin1Char('0'))
                             .arg(minor(status.st_dev), 2, 16, QLatin1Char('0'))
                             .arg(status.st_ino);
    // A file of /proc tells no size: it is read to its end, not up to a size.
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QStringList fields = QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A waiting request is marked "->" and names a process that holds nothing.
        if (fields.size() >= 6 && fields[1] == QLatin1String("FLOCK") && fields[5] == file)
            return fields[4].toLongLong();
    }
    return 0;
}

} // namespace

PortLock::~PortLock()
{
    release();
}

QStringList PortLock::systemLockFolders()
{
    QStringList folders{QStringLiteral("/var/lock"),        QStringLiteral("/run/lock"),
                        QStringLiteral("/etc/locks"),       QStringLiteral("/var/spool/locks"),
                        QStringLiteral("/var/spool/uucp"),  QStringLiteral("/tmp"),
                        QStringLiteral("/var/tmp"),         QStringLiteral("/var/lock/lockdev"),
                        QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
    folders.removeDuplicates();
    return folders;
}

QStringList PortLock::lockFileNames(const QString &device)
{
    QStringList names;
    const QString resolved = QFileInfo(device).canonicalFilePath();
    for (const QString &path : {device, resolved}) {
        if (path.isEmpty())
            continue;
        QString belowDev = path.startsWith(QLatin1String("/dev/")) ? path.mid(5) : path;
        names << QStringLiteral("LCK..") + QFileInfo(path).fileName()
              << QStringLiteral("LCK..") + belowDev.replace(QLatin1Char('/'), QLatin1Char('_'));
    }
    names.removeDuplicates();
    return names;
}

// The refusal for a lock file that names a live owner (or cannot be read), if there is one.
std::optional<QString> PortLock::foreignLock(const QString &device) const
{
    const QStringList names = lockFileNames(device);
    for (const QString &folder : folders_) {
        for (const QString &name : names) {
            const QString path = QDir(folder).filePath(name);
            QFile file(path);
            if (!file.exists())
                continue;
            if (!file.open(QIODevice::ReadOnly)) {
                return QCoreApplication::translate(
                           "SerialPort", "%1 is locked by another program: its lock file %2 cannot be read (%3).")
                    .arg(device, path, file.errorString());
            }
            if (std::optional<QString> claim = claimOf(device, file.read(512).split('\n')))
                return claim;
        }
    }
    return std::nullopt;
}

PortLock::Result PortLock::acquire(const QString &device, QString &detail)
{
    release();
    error_ = 0;
    if (!QFileInfo::exists(device)) {
        error_ = ENOENT;
        detail =
            QCoreApplication::translate("SerialPort", "Check that the cable or the adapter is plugged in, or "
                                                      "choose the cutter's port in Configuration > Configure Port.");
        return Result::Missing;
    }
    if (const std::optional<QString> refusal = foreignLock(device)) {
        detail = *refusal;
        return Result::InUse;
    }
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        error_ = error;
        switch (error) {
        case ENOENT:
        case ENODEV:
            detail = QCoreApplication::translate("SerialPort", "Check that the cable or the adapter is plugged in, "
                                                               "or choose the cutter's port in Configuration > "
                                                               "Configure Port.");
            return Result::Missing;
        case EACCES:
        case EPERM:
            detail = joinGroupDetail(device, QStringLiteral("dialout"));
            return Result::Denied;
        case EBUSY:
            detail = QCoreApplication::translate("SerialPort",
                                                 "%1 is in use by another program, which holds it for itself alone.")
                         .arg(device);
            return Result::InUse;
        default:
            detail =
                QCoreApplication::translate("SerialPort", "%1 cannot be opened: %2.").arg(device, errorText(error));
            return Result::Failed;
        }
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        struct stat status {};
        const qint64 holder = ::fstat(fd, &status) == 0 ? flockHolder(status) : 0;
        ::close(fd);
        detail = holder > 0 ? holderText(device, holder)
                            : QCoreApplication::translate("SerialPort",
                                                          "%1 is in use by another program, which has locked it.")
                                  .arg(device);
        return Result::InUse;
    }
    // A file system without flock leaves the other claims to count.
    fd_ = fd;
    return Result::Taken;
}

void PortLock::release()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}
