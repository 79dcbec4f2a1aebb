#include "file_io.h"

#include <algorithm>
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

// Makes the open `file` hold exactly what `content` writes, writing over what is there.
bool replaceContents(QFile &file, const ContentWriter &content)
{
    return file.seek(0) && content(sinkInto(file)) && file.resize(file.pos());
}

// Writes `content` over the file at `path` itself. A write that fails halfway would leave a mix
// of new and old, so the old content is read first and written back when the new one cannot be
// written whole; it needs no more room than the file already had. The file is opened without
// truncating it, so a backup made by `beforeReplace` still copies the old content.
FileResult writeInPlace(const QString &path, const ContentWriter &content,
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
    if (!replaceContents(file, content)) {
        const QString reason = file.error() != QFileDevice::NoError
                ? file.errorString()
                : QStringLiteral("Only part of it could be written.");
        file.unsetError();
        if (replaceContents(file, onePart(std::string_view(old.constData(), static_cast<std::size_t>(old.size())))))
            return failed(reason);
        return failed(reason + QStringLiteral(" The old content could not be put back either; "
                                              "the file is damaged."));
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    return {};
}

// Parts of this size go to the file; a line longer than that gets a buffer of its own size.
constexpr std::size_t kPartSize = 256 * 1024;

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
                               const std::function<void()> &beforeReplace)
{
    return writeFileAtomically(path, onePart(data), beforeReplace);
}

FileResult writeFileAtomically(const QString &path, const ContentWriter &content,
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
            return writeInPlace(path, content, beforeReplace);
        return failed(file.errorString());
    }
    if (!content(sinkInto(file)) || !file.flush()) {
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
