#include "file_io.h"

#include <limits>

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

FileResult writeFailure(const QString &path, const QString &reason)
{
    return FileResult{QStringLiteral("Cannot write file %1. %2").arg(quoted(path), reason)};
}

// An unbuffered write that runs out of room stops short without an error; only the next one
// gets the system's reason.
bool writeAll(QFile &file, const char *bytes, qint64 size)
{
    while (size > 0) {
        const qint64 written = file.write(bytes, size);
        if (written <= 0)
            return false;
        bytes += written;
        size -= written;
    }
    return true;
}

// Makes the open `file` hold exactly `bytes`, writing over what is there.
bool replaceContents(QFile &file, const char *bytes, qint64 size)
{
    return file.seek(0) && writeAll(file, bytes, size) && file.resize(size);
}

// Writes `data` over the file at `path` itself. A write that fails halfway would leave a mix of
// new and old, so the old content is read first and written back when the new one cannot be
// written whole; it needs no more room than the file already had. The file is opened without
// truncating it, so a backup made by `beforeReplace` still copies the old content.
FileResult writeInPlace(const QString &path, std::string_view data,
                        const std::function<void()> &beforeReplace)
{
    const auto failed = [&](const QString &reason) { return writeFailure(path, reason); };
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return failed(file.errorString());
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    if (beforeReplace)
        beforeReplace();
    if (!replaceContents(file, data.data(), static_cast<qint64>(data.size()))) {
        const QString reason = file.error() != QFileDevice::NoError
                ? file.errorString()
                : QStringLiteral("Only part of it could be written.");
        file.unsetError();
        if (replaceContents(file, old.constData(), old.size()))
            return failed(reason);
        return failed(reason + QStringLiteral(" The old content could not be put back either; "
                                              "the file is damaged."));
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    return {};
}

} // namespace

FileContents readWholeFile(const QString &path)
{
    FileContents result;
    if (QFileInfo(path).isDir()) {
        result.error = QStringLiteral("Cannot open file %1. It is a folder.").arg(quoted(path));
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("Cannot open file %1. %2").arg(quoted(path), file.errorString());
        return result;
    }
    // A regular file is read in one piece of exactly its size; readAll would leave up to half
    // of its buffer unused.
    const qint64 size = file.size();
    if (!file.isSequential() && size > 0 && size < std::numeric_limits<qsizetype>::max()) {
        result.data = QByteArray(static_cast<qsizetype>(size), Qt::Uninitialized);
        prepareLargeBuffer(result.data.data(), static_cast<std::size_t>(size));
        const qint64 read = file.read(result.data.data(), size);
        result.data.resize(static_cast<qsizetype>(std::max<qint64>(read, 0)));
        if (read == size)
            result.data.append(file.readAll());  // whatever grew since
    } else {
        result.data = file.readAll();
    }
    if (file.error() != QFileDevice::NoError) {
        result.error = QStringLiteral("Cannot read file %1. %2").arg(quoted(path), file.errorString());
        result.data.clear();
    }
    return result;
}

FileResult writeFileAtomically(const QString &path, std::string_view data,
                               const std::function<void()> &beforeReplace)
{
    const auto failed = [&](const QString &reason) { return writeFailure(path, reason); };
    const QFileInfo target(path);
    if (target.isDir())
        return failed(QStringLiteral("It is a folder."));
    // Said here because QSaveFile's own words for it repeat the path.
    if (target.exists() && !target.isWritable())
        return failed(QStringLiteral("Permission denied."));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // With the target known to be a writable file, the only thing left that can fail is
        // the temporary file beside it: its folder may not be written (a shared folder, or a
        // link into one). Writing in place is not atomic, so it is the last resort, not a
        // choice. QSaveFile's own fallback is not used: it truncates the file on opening,
        // before the backup is copied, and only when the reason is a permission.
        if (target.isFile())
            return writeInPlace(path, data, beforeReplace);
        return failed(file.errorString());
    }
    const auto size = static_cast<qint64>(data.size());
    if (file.write(data.data(), size) != size || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(reason);
    }
    if (beforeReplace)
        beforeReplace();
    if (!file.commit())
        return failed(file.errorString());
    return {};
}
