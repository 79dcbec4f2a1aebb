#include "file_io.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <limits>
#include <optional>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "large_buffer.h"

namespace {

QString quoted(const QString &path)
{
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
}

QString notWrittenKind(mode_t mode);

// Parts of this size go to the file; a line longer than that gets a buffer of its own size.
constexpr std::size_t kPartSize = 256 * 1024;

// An unbuffered write that runs out of room stops short without an error; only the next one
// gets the system's reason.
bool writeAll(QFileDevice &file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

PartSink sinkInto(QFileDevice &file)
{
    return [&file](std::string_view part) { return writeAll(file, part); };
}

ContentWriter onePart(std::string_view data)
{
    return [data](const PartSink &sink) { return sink(data); };
}

// The file `path` names once symbolic links are followed; a link to a missing file names the
// missing file, which a save then makes. Empty for a loop of links.
QString followLinks(const QString &path)
{
    QString current = path;
    // As many links as the system itself follows in one path.
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        current = info.symLinkTarget();
    }
    return {};
}

// What a write to a name writes: the file the name leads to through links, and what is there
// now (none for a new name), or why it cannot be told.
struct WriteTarget {
    QString path;
    std::optional<struct stat> status;
    QString error;
};

WriteTarget findTarget(const QString &name)
{
    WriteTarget target;
    target.path = followLinks(name);
    if (target.path.isEmpty()) {
        target.error = qt_error_string(ELOOP);
        return target;
    }
    struct stat status {};
    if (::stat(QFile::encodeName(target.path).constData(), &status) == 0)
        target.status = status;
    else if (errno != ENOENT)
        target.error = qt_error_string(errno);
    return target;
}

// Whether the effective user may do `mode` to `path`, as the file system judges it for a write.
bool mayAccess(const QString &path, int mode)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0;
}

// A pipe whose reader has gone raises SIGPIPE at the next write, which would end the program.
// Held back while the object lives, the write fails with EPIPE instead, and the signal it
// raised is taken away before it is let through again.
class PipeSignalHeld final {
public:
    PipeSignalHeld()
    {
        pthread_sigmask(SIG_BLOCK, &pipeSignal(), &saved_);
        wasPending_ = pending();
    }
    ~PipeSignalHeld()
    {
        if (!wasPending_ && pending()) {
            const timespec none{};
            sigtimedwait(&pipeSignal(), nullptr, &none);
        }
        pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld &) = delete;
    PipeSignalHeld &operator=(const PipeSignalHeld &) = delete;

private:
    static const sigset_t &pipeSignal()
    {
        static const sigset_t set = [] {
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            return pipe;
        }();
        return set;
    }
    static bool pending()
    {
        sigset_t set;
        sigpending(&set);
        return sigismember(&set, SIGPIPE) == 1;
    }
    sigset_t saved_{};
    bool wasPending_ = false;
};

// Writes `content` into a character device or a pipe, as any program writing to it does: it
// is no file to be replaced, and a rename over it would take the device or the pipe away.
FileResult writeIntoDevice(const QString &path, const QString &target, bool pipe, const ContentWriter &content)
{
    const auto failed = [&](const QString &reason) { return writeFailure(path, reason); };
    // The opening never waits: a pipe that nothing reads from is refused at once, not hung on.
    const int fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return failed(pipe && errno == ENXIO
                          ? QCoreApplication::translate("FileIo", "It is a pipe that nothing reads from.")
                          : qt_error_string(errno));
    }
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(file.errorString());
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !(S_ISCHR(opened.st_mode) || S_ISFIFO(opened.st_mode)))
        return failed(
            QCoreApplication::translate("FileIo", "It was replaced by something else while it was being saved."));
    // The writes themselves wait for the reader or the device, as they do for any program.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const PipeSignalHeld pipeSignalHeld;
    if (!content(sinkInto(file)))
        return failed(file.errorString());
    return {};
}

// The identity of the open file `fd` as it is now.
FileIdentity identityOfOpen(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return {};
    return identityOf(status);
}

// Makes the open `file` hold exactly what `content` writes, writing over what is there.
bool replaceContents(QFile &file, const ContentWriter &content)
{
    return file.seek(0) && content(sinkInto(file)) && file.resize(file.pos());
}

// Writes `content` over the file at `path` itself. A write that fails halfway would leave a mix
// of new and old, so the old content is read first and written back when the new one cannot be
// written whole; it needs no more room than the file already had. The file is opened without
// truncating it, so a backup made by `beforeReplace` still copies the old content.
FileResult writeInPlace(const QString &path, const QString &target, const ContentWriter &content,
                        const std::function<void()> &beforeReplace)
{
    const auto failed = [&](const QString &reason) { return writeFailure(path, reason); };
    QFile file(target);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return failed(file.errorString());
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    if (beforeReplace)
        beforeReplace();
    if (!replaceContents(file, content)) {
        const QString reason = file.error() != QFileDevice::NoError
                ? file.errorString()
                : QCoreApplication::translate("FileIo", "Only part of it could be written.");
        file.unsetError();
        if (replaceContents(file, onePart(std::string_view(old.constData(), static_cast<std::size_t>(old.size())))))
            return failed(reason);
        return failed(reason + QLatin1Char(' ') +
                      QCoreApplication::translate(
                          "FileIo", "The old content could not be put back either; the file is damaged."));
    }
    FileResult result;
    result.written = identityOfOpen(file.handle());
    file.close();
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    return result;
}

// Gives the temporary file `fd`, about to replace the file `replaced` describes, that file's
// owner, group and mode. Only root may give a file to another user: what cannot be kept is said
// in the result's notice, and the save goes on.
QString keepOwnerAndMode(const QString &path, int fd, const struct stat &replaced)
{
    struct stat written {};
    if (::fstat(fd, &written) != 0)
        return QCoreApplication::translate("FileIo", "The owner and permissions of %1 could not be kept. %2")
            .arg(quoted(path), qt_error_string(errno));
    if ((written.st_uid != replaced.st_uid || written.st_gid != replaced.st_gid) &&
        ::fchown(fd, replaced.st_uid, replaced.st_gid) != 0) {
        return QCoreApplication::translate("FileIo", "%1 now belongs to you: its owner could not be kept. %2")
            .arg(quoted(path), qt_error_string(errno));
    }
    // After the owner: a change of owner takes the set-user and set-group bits away.
    if (::fchmod(fd, replaced.st_mode & 07777) != 0)
        return QCoreApplication::translate("FileIo", "The permissions of %1 could not be kept. %2")
            .arg(quoted(path), qt_error_string(errno));
    return {};
}

// Saves a regular file or a new name, `target`, which `path` names (through links): through a
// temporary file beside it, or in place where its folder takes no new files and that is allowed.
// `replaced` describes the file there, null for a new name.
FileResult writeRegularFile(const QString &path, const QString &target, const struct stat *replaced,
                            const ContentWriter &content, const std::function<void()> &beforeReplace,
                            InPlace inPlace, std::optional<QFileDevice::Permissions> permissions = std::nullopt)
{
    const auto failed = [&](const QString &reason) { return writeFailure(path, reason); };
    const bool exists = replaced != nullptr;
    // A file that may not be written is not replaced either, though its folder would allow it.
    if (exists && !mayAccess(target, W_OK))
        return failed(qt_error_string(errno));
    const QString folder = QFileInfo(target).absolutePath();
    if (exists && !mayAccess(folder, W_OK | X_OK) && (errno == EACCES || errno == EPERM)) {
        // The folder (a shared one, say) takes no new file to rename over this one: the file
        // can only be written over in place, which a stopped save leaves damaged.
        if (inPlace == InPlace::Allow)
            return writeInPlace(path, target, content, beforeReplace);
        FileResult refused =
            failed(QCoreApplication::translate(
                       "FileIo", "Its folder %1 takes no new files, so the file could only be written over in "
                                 "place, and a save stopped halfway would damage it.")
                       .arg(quoted(folder)));
        refused.inPlaceFolder = folder;
        return refused;
    }
    QSaveFile file(target);
    // Unbuffered, so that a write the file takes only in part is followed by one that gives the
    // system's reason; a buffered flush stops at the short write with no reason at all.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(file.errorString());
    FileResult result;
    if (replaced)
        result.notice = keepOwnerAndMode(path, file.handle(), *replaced);
    if (permissions)
        file.setPermissions(*permissions);
    if (!content(sinkInto(file)) || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(reason);
    }
    if (beforeReplace)
        beforeReplace();
    // Another program that put its version at the name while this one was written keeps it:
    // the name is looked at again right before the rename, not only when the save began.
    if (exists && identityOf(target) != identityOf(*replaced)) {
        file.cancelWriting();
        FileResult changed = failed(QCoreApplication::translate(
            "FileIo", "Another program changed it while it was being saved; its version is left as it is."));
        changed.changedDuringSave = true;
        return changed;
    }
    // Taken before the rename: what is at the name after it may already be another program's.
    result.written = identityOfOpen(file.handle());
    if (!file.commit())
        return failed(file.errorString());
    return result;
}

FileResult writeFile(const QString &path, const ContentWriter &content, const std::function<void()> &beforeReplace,
                     InPlace inPlace, std::optional<QFileDevice::Permissions> permissions = std::nullopt)
{
    const WriteTarget found = findTarget(path);
    if (!found.error.isEmpty())
        return writeFailure(path, found.error);
    const QString &target = found.path;
    if (!found.status)
        return writeRegularFile(path, target, nullptr, content, beforeReplace, inPlace, permissions);
    const struct stat &status = *found.status;
    switch (status.st_mode & S_IFMT) {
    case S_IFREG:
        return writeRegularFile(path, target, &status, content, beforeReplace, inPlace, permissions);
    case S_IFCHR:
        return writeIntoDevice(path, target, false, content);
    case S_IFIFO:
        return writeIntoDevice(path, target, true, content);
    default:
        return writeFailure(path, notWrittenKind(status.st_mode));
    }
}

// Why a save never writes into a file of the kind `mode` gives: a folder, a socket, a block
// device.
QString notWrittenKind(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("FileIo", "It is a folder.");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("FileIo", "It is a socket, which takes no file.");
    return QCoreApplication::translate("FileIo", "It is a block device, which a save never writes into.");
}

} // namespace

FileResult writeFailure(const QString &path, const QString &reason)
{
    FileResult failure;
    failure.error = QCoreApplication::translate("FileIo", "Cannot write file %1. %2").arg(quoted(path), reason);
    return failure;
}

FileResult checkWritable(const QString &path)
{
    const auto failed = [&](const QString &reason) { return writeFailure(path, reason); };
    const WriteTarget found = findTarget(path);
    if (!found.error.isEmpty())
        return failed(found.error);
    const QString &target = found.path;
    if (!found.status) {
        // A new file is made in its folder, or in the first one that is there of those a save
        // makes on the way.
        QString folder = QFileInfo(target).absolutePath();
        while (!QFileInfo::exists(folder) && !QDir(folder).isRoot())
            folder = QFileInfo(folder).absolutePath();
        if (!mayAccess(folder, W_OK | X_OK))
            return failed(qt_error_string(errno));
        return {};
    }
    switch (found.status->st_mode & S_IFMT) {
    case S_IFREG: {
        if (!mayAccess(target, W_OK))
            return failed(qt_error_string(errno));
        const QString folder = QFileInfo(target).absolutePath();
        if (!mayAccess(folder, W_OK | X_OK))
            return failed(qt_error_string(errno));
        return {};
    }
    case S_IFCHR:
        if (!mayAccess(target, W_OK))
            return failed(qt_error_string(errno));
        return {};
    case S_IFIFO:
        // Whether a reader is there is seen when it is written.
        return {};
    default:
        return failed(notWrittenKind(found.status->st_mode));
    }
}

FileIdentity identityOf(const struct stat &status)
{
    return {true, status.st_dev, status.st_ino, static_cast<qint64>(status.st_size),
            static_cast<qint64>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

FileIdentity identityOf(const QString &path)
{
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return identityOf(status);
}

FileContents readWholeFile(const QString &path)
{
    FileContents result;
    const auto failed = [&](const QString &reason) {
        result.error = reason;
        result.data.clear();
        return result;
    };
    // Opened without waiting, so that a pipe with no writer cannot hang the program; what it is
    // is asked of what was opened, not of the name.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failed(
            QCoreApplication::translate("FileIo", "Cannot open file %1. %2").arg(quoted(path), qt_error_string(errno)));
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(
            QCoreApplication::translate("FileIo", "Cannot open file %1. %2").arg(quoted(path), file.errorString()));
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return failed(
            QCoreApplication::translate("FileIo", "Cannot open file %1. %2").arg(quoted(path), qt_error_string(errno)));
    if (S_ISDIR(status.st_mode))
        return failed(QCoreApplication::translate("FileIo", "Cannot open file %1. It is a folder.").arg(quoted(path)));
    // A device or a pipe may never end (/dev/zero) or never begin.
    if (!S_ISREG(status.st_mode))
        return failed(QCoreApplication::translate("FileIo", "%1 is not a regular file.").arg(quoted(path)));
    const auto tooLarge = [&] {
        return failed(
            QCoreApplication::translate("FileIo", "%1 is larger than 256 MiB, more than any language text can be.")
                .arg(quoted(path)));
    };
    if (status.st_size > kLargestReadableFile)
        return tooLarge();
    // Read in one piece of exactly its size, and then whatever it grew by since, up to the
    // limit; readAll would leave up to half of its buffer unused.
    const auto size = static_cast<qsizetype>(status.st_size);
    result.data = QByteArray(size, Qt::Uninitialized);
    prepareLargeBuffer(result.data.data(), static_cast<std::size_t>(size));
    const qint64 read = file.read(result.data.data(), size);
    result.data.resize(static_cast<qsizetype>(std::max<qint64>(read, 0)));
    for (QByteArray grown; read == size && result.data.size() <= kLargestReadableFile;) {
        grown = file.read(64 * 1024);
        if (grown.isEmpty())
            break;
        result.data.append(grown);
    }
    if (file.error() != QFileDevice::NoError)
        return failed(
            QCoreApplication::translate("FileIo", "Cannot read file %1. %2").arg(quoted(path), file.errorString()));
    if (result.data.size() > kLargestReadableFile)
        return tooLarge();
    return result;
}

PartWriter::PartWriter(const PartSink &sink)
    : sink_(sink)
{
}

char *PartWriter::room(std::size_t size)
{
    if (capacity_ - used_ < size) {
        handOn();
        if (capacity_ < size) {
            capacity_ = std::max(size, kPartSize);
            buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
        }
    }
    return buffer_.get() + used_;
}

void PartWriter::append(std::string_view bytes)
{
    advance(std::copy(bytes.begin(), bytes.end(), room(bytes.size())));
}

bool PartWriter::finish()
{
    handOn();
    return !refused_;
}

void PartWriter::handOn()
{
    if (used_ > 0 && !refused_)
        refused_ = !sink_(std::string_view(buffer_.get(), used_));
    used_ = 0;
}

FileResult writeFileAtomically(const QString &path, std::string_view data,
                               const std::function<void()> &beforeReplace, InPlace inPlace)
{
    return writeFile(path, onePart(data), beforeReplace, inPlace);
}

FileResult writeFileAtomically(const QString &path, const ContentWriter &content,
                               const std::function<void()> &beforeReplace, InPlace inPlace)
{
    return writeFile(path, content, beforeReplace, inPlace);
}

std::optional<QString> fileNameFromBytes(const QByteArray &bytes)
{
    QString name = QFile::decodeName(bytes);
    if (QFile::encodeName(name) != bytes)
        return std::nullopt;
    return name;
}

std::optional<QString> localFileName(const QUrl &url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    return fileNameFromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

QString printableName(const QByteArray &bytes)
{
    QString text;
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= 0x20 && code < 0x7f)
            text += QLatin1Char(byte);
        else
            text += QStringLiteral("\\x") + QString::number(code, 16).toUpper().rightJustified(2, u'0');
    }
    return text;
}

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

FileResult copyFileAtomically(const QString &source, const QString &target)
{
    QFile in(source);
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly)) {
        FileResult failure;
        failure.error = QCoreApplication::translate("FileIo", "Cannot open file %1. %2")
                            .arg(quoted(source), in.error() != QFileDevice::NoError
                                                     ? in.errorString()
                                                     : QCoreApplication::translate("FileIo", "It is not a regular file."));
        return failure;
    }
    const auto copy = [&in](const PartSink &sink) {
        const auto buffer = std::make_unique_for_overwrite<char[]>(kPartSize);
        for (;;) {
            const qint64 read = in.read(buffer.get(), static_cast<qint64>(kPartSize));
            if (read <= 0)
                return read == 0;
            if (!sink(std::string_view(buffer.get(), static_cast<std::size_t>(read))))
                return false;
        }
    };
    FileResult result = writeFile(target, copy, {}, InPlace::Refuse, in.permissions());
    if (in.error() != QFileDevice::NoError)
        result.error =
            QCoreApplication::translate("FileIo", "Cannot read file %1. %2").arg(quoted(source), in.errorString());
    return result;
}
