#include "file_io.h"

#include <limits>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString quoted(const QString &path)
{
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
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
    const auto failed = [&](const QString &reason) {
        return FileResult{QStringLiteral("Cannot write file %1. %2").arg(quoted(path), reason)};
    };
    if (QFileInfo(path).isDir())
        return failed(QStringLiteral("It is a folder."));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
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
