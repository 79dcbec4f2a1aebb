#include "custom_menu_file.h"

#include <optional>

#include <QFile>
#include <QFileInfo>

#include "block_writer.h"
#include "language_block.h"
#include "large_buffer.h"

namespace {

bool writeCustomFileParts(const Document &document, const PartSink &sink)
{
    PartWriter out(sink);
    writeBlock(out, document, BlockTexts::English);
    out.append(kBlockEnd);
    writeBlock(out, document, BlockTexts::ToSend);
    out.append(kBlockEnd);
    out.append(document.rootText());
    out.append(kLineEnd);
    return out.finish();
}

} // namespace

std::string composeCustomFile(const Document &document)
{
    const std::size_t size = blockSize(document, BlockTexts::English) + blockSize(document, BlockTexts::ToSend)
            + 2 * kBlockEnd.size() + document.rootText().size() + kLineEnd.size();
    std::string out;
    out.reserve(size);
    prepareLargeBuffer(out.data(), size);
    writeCustomFileParts(document, [&out](std::string_view part) {
        out.append(part);
        return true;
    });
    return out;
}

QString backupPath(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    const qsizetype nameStart = path.size() - name.size();
    return path.left(nameStart) + base + QStringLiteral(".bak");
}

FileResult writeCustomFile(const Document &document, const QString &path, bool createBackup, InPlace inPlace)
{
    const QString backup = backupPath(path);
    // What the backup held before this save, so that a save that fails after making its backup
    // (one written over in place, a rename refused at the end) leaves the older backup as it was.
    std::optional<QByteArray> olderBackup;
    bool olderExisted = false;
    bool madeBackup = false;
    const auto keepBackup = [&] {
        // The old file is copied rather than renamed so that it stays in place until the new
        // one replaces it, and the copy replaces the older backup only once it is whole. A
        // backup that cannot be made does not stop the save; nor is a file its own backup.
        if (!createBackup || !QFileInfo(path).isFile() ||
            QFileInfo(backup).canonicalFilePath() == QFileInfo(path).canonicalFilePath())
            return;
        olderExisted = QFileInfo::exists(backup);
        if (FileContents older = readWholeFile(backup); older.ok())
            olderBackup = std::move(older.data);
        madeBackup = copyFileAtomically(path, backup).ok();
    };
    // Written in parts: a large file needs no buffer of its whole size.
    const auto content = [&document](const PartSink &sink) { return writeCustomFileParts(document, sink); };
    FileResult result = writeFileAtomically(path, content, keepBackup, inPlace);
    if (!result.ok() && madeBackup) {
        if (olderBackup)
            writeFileAtomically(backup, std::string_view(olderBackup->constData(),
                                                         static_cast<std::size_t>(olderBackup->size())));
        else if (!olderExisted)
            QFile::remove(backup);
    }
    return result;
}

FileResult saveCustomFile(Document &document, const QString &path, const SaveOptions &options)
{
    const FileResult result = writeCustomFile(document, path, options.createBackup, options.inPlace);
    if (result.ok())
        document.mergeNewTexts(options.initNewField);
    return result;
}

LoadResult loadCustomFile(const QString &path, bool initNewField)
{
    LoadResult result;
    const FileContents contents = readWholeFile(path);
    if (!contents.ok()) {
        result.error = contents.error;
        return result;
    }
    BuildResult built = buildDocument(
        std::string_view(contents.data.constData(), static_cast<std::size_t>(contents.data.size())),
        initNewField);
    result.document = std::move(built.document);
    result.invalid = !result.document.has_value();
    if (result.invalid) {
        result.problem = findTextProblem(
            std::string_view(contents.data.constData(), static_cast<std::size_t>(contents.data.size())));
    }
    return result;
}
