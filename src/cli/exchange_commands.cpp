#include "exchange_commands.h"

#include <cstdio>

#include <QDateTime>
#include <QFileInfo>

#include "cli_common.h"
#include "document/compare.h"
#include "document/custom_menu_file.h"
#include "document/file_io.h"
#include "document/po.h"
#include "document/text_import.h"
#include "document/xliff.h"

namespace {

void printOut(const QString &text)
{
    std::printf("%s\n", text.toLocal8Bit().constData());
}

// "IN:12: reason", or "IN: reason" when no line is known.
QString located(const QString &path, std::size_t line, const QString &reason)
{
    return line > 0 ? QStringLiteral("%1:%2: %3").arg(path, QString::number(line), reason)
                    : QStringLiteral("%1: %2").arg(path, reason);
}

const CommandSyntax kExportSyntax{
    QStringLiteral("export"), QStringLiteral("FILE OUT.xlf|OUT.po"), {QStringLiteral("FILE"), QStringLiteral("OUT")},
    {}, {},
    QStringLiteral("Write the items of FILE for a translation tool: XLIFF 1.2 when OUT ends in .xlf or\n"
                   ".xliff, gettext PO when it ends in .po.\n")};

const CommandSyntax kImportSyntax{
    QStringLiteral("import"), QStringLiteral("FILE IN OUT.cmf [--in-place]"),
    {QStringLiteral("FILE"), QStringLiteral("IN"), QStringLiteral("OUT.cmf")}, {kInPlaceOption}, {},
    QStringLiteral("Take the translations of IN (XLIFF or PO) into the items of FILE and save the result\n"
                   "to OUT; refused texts are listed, and the status is then 1.\n")};

const CommandSyntax kDiffSyntax{
    QStringLiteral("diff"), QStringLiteral("OLD NEW"), {QStringLiteral("OLD"), QStringLiteral("NEW")}, {}, {},
    QStringLiteral("Print one line per difference from OLD to NEW; status 0 the same, 1 they differ,\n"
                   "2 trouble.\n")};

} // namespace

int exportCommand(const QStringList &arguments)
{
    const CommandLine line = parseCommandLine(kExportSyntax, arguments);
    if (line.exit)
        return *line.exit;
    const QStringList &args = line.operands;
    const QString suffix = QFileInfo(args[1]).suffix().toLower();
    const bool xliff = suffix == u"xlf" || suffix == u"xliff";
    if (!xliff && suffix != u"po" && suffix != u"pot")
        return usageError(args[1], QStringLiteral("the name must end in .xlf, .xliff or .po to say the format"));
    const Opened opened = openDocument(args[0], true);
    if (!opened.document)
        return opened.status;
    const ExportResult exported =
        xliff ? composeXliff(*opened.document, QFileInfo(args[0]).fileName()) : composePo(*opened.document, QDateTime::currentDateTimeUtc());
    if (!exported.ok()) {
        printError(QStringLiteral("%1: %2").arg(args[0], exported.error));
        return InvalidData;
    }
    const FileResult written = writeFileAtomically(
        args[1], std::string_view(exported.data.constData(), static_cast<std::size_t>(exported.data.size())));
    if (!written.ok()) {
        printError(written.error);
        return FileError;
    }
    return Success;
}

int importCommand(const QStringList &arguments)
{
    const CommandLine line = parseCommandLine(kImportSyntax, arguments);
    if (line.exit)
        return *line.exit;
    const QStringList &args = line.operands;
    Opened opened = openDocument(args[0], true);
    if (!opened.document)
        return opened.status;
    const FileContents input = readWholeFile(args[1]);
    if (!input.ok()) {
        printError(input.error);
        return FileError;
    }
    Document &document = *opened.document;
    const ImportPlan plan = planImport(document, input.data);
    if (plan.problem) {
        printError(located(args[1], plan.problem->line, QString::fromStdString(plan.problem->reason)));
        printError(QStringLiteral("Nothing imported; %1 is not written.").arg(args[2]));
        return InvalidData;
    }
    for (const ImportedText &each : plan.accepted)
        document.itemAt(each.node)->setNewText(each.text);
    const FileResult saved = saveCustomFile(document, args[2], SaveOptions{false, true, inPlaceOf(line)});
    if (!saved.ok())
        return reportFileResult(saved);
    printOut(importSummary(plan));
    for (const RefusedUnit &each : plan.refused)
        printError(located(args[1], each.line, describeRefusal(each)));
    return plan.refused.empty() ? Success : InvalidData;
}

int diffCommand(const QStringList &arguments)
{
    const CommandLine line = parseCommandLine(kDiffSyntax, arguments);
    if (line.exit)
        return *line.exit;
    const QStringList &args = line.operands;
    const Opened older = openDocument(args[0], true);
    if (!older.document)
        return FileError;
    const Opened newer = openDocument(args[1], true);
    if (!newer.document)
        return FileError;
    const auto differences = compareDocuments(*older.document, *newer.document);
    for (const Difference &each : differences)
        printOut(describeDifference(each));
    return differences.empty() ? Success : InvalidData;
}
