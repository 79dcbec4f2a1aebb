#include "custom_menu_file.h"

#include <QFile>
#include <QFileInfo>

#include "language_block.h"

namespace {

enum class Texts { English, Saved };

void appendBlock(std::string &out, const Document &document, Texts texts)
{
    for (int index = 1; index < document.nodeCount(); ++index) {
        const Record &record = document.node(index);
        if (const auto *group = std::get_if<MenuGroup>(&record)) {
            if (index > 1)
                out.append(kLineEnd);
            appendBlockLine(out, group->itemCount(), group->name());
        } else {
            const auto &item = std::get<MenuItem>(record);
            appendBlockLine(out, item.maxLength(),
                            texts == Texts::English ? item.englishText() : item.textToSend());
        }
    }
    out.append(kBlockEnd);
}

} // namespace

std::string composeCustomFile(const Document &document)
{
    std::string out;
    std::size_t estimate = document.rootText().size() + 2 * kBlockEnd.size() + 2;
    for (const Record &record : document.records()) {
        if (const auto *item = std::get_if<MenuItem>(&record))
            estimate += 2 * 12 + item->englishText().size() + item->textToSend().size();
        else
            estimate += 2 * 14 + 2 * std::get<MenuGroup>(record).name().size();
    }
    out.reserve(estimate);
    appendBlock(out, document, Texts::English);
    appendBlock(out, document, Texts::Saved);
    out.append(document.rootText()).append(kLineEnd);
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

FileResult writeCustomFile(const Document &document, const QString &path, bool createBackup)
{
    const auto keepBackup = [&] {
        // The old file is copied rather than renamed so that it stays in place until the new
        // one replaces it. Like a rename that may not replace, the copy never replaces an
        // existing backup, and a backup that cannot be made does not stop the save.
        if (createBackup && QFileInfo(path).isFile())
            QFile::copy(path, backupPath(path));
    };
    return writeFileAtomically(path, composeCustomFile(document), keepBackup);
}

FileResult saveCustomFile(Document &document, const QString &path, const SaveOptions &options)
{
    const FileResult result = writeCustomFile(document, path, options.createBackup);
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
