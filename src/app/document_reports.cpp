/*
 * Reports on document bytes for the window: an "Invalid data." error that points at the text's
 * first problem, a document read from a file for comparing, and the changes between two documents
 * as text lines. readDocumentToCompare reports each failure through the Prompter before returning
 * std::nullopt, so callers only check the result.
 */
#include "document_reports.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "document/compare.h"
#include "document/custom_menu_file.h"
#include "document/file_io.h"
#include "document/text_problem.h"

namespace {

std::string_view bytesOf(const QByteArray &data)
{
    // A view of the array's bytes without copying them; it is valid only while `data` lives and is
    // unchanged.
    return {data.constData(), static_cast<std::size_t>(data.size())};
}

} // namespace

void showInvalidData(Prompter &prompter, QWidget *parent, const QString &source, const QByteArray &languageText)
{
    const auto problem = findTextProblem(bytesOf(languageText));
    // With no problem found, the error carries an empty detail.
    prompter.applicationError(parent, QCoreApplication::translate("DocumentReports", "Invalid data."),
                              problem ? describeTextProblem(source, *problem) : QString());
}

std::optional<Document> readDocumentToCompare(Prompter &prompter, QWidget *parent, const QString &path)
{
    const FileContents contents = readWholeFile(path);
    if (!contents.ok()) {
        prompter.applicationError(parent, contents.error);
        return std::nullopt;
    }
    BuildResult built = buildDocument(bytesOf(contents.data), true);
    if (!built.document) {
        // Only the file's name, not its path, names the source in the message.
        showInvalidData(prompter, parent, QFileInfo(path).fileName(), contents.data);
        return std::nullopt;
    }
    return std::move(*built.document);
}

QStringList describeChanges(const Document &older, const Document &newer, const DisplayCharset &charset)
{
    QStringList lines;
    for (const Difference &each : compareDocuments(older, newer))
        lines << describeDifference(each, charset);
    return lines;
}
