/*
 * The export, import and diff commands of the tool, between custom menu files and the XLIFF, PO
 * and TMX files of translation tools. Each runs the same steps: parseCommandLine (returning its
 * exit when set), chosenCharset, openDocument, then the work, with results on standard output and
 * problems on standard error. The CommandSyntax constants fix each command's operands and options;
 * their descriptions are marked with QT_TRANSLATE_NOOP in the "CliCommands" context, which
 * parseCommandLine translates when showing help. Import and diff use InvalidData (1) for a run
 * that finished but with refusals or differences, and FileError (2) for one that could not
 * proceed.
 */
#include "exchange_commands.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include "cli_common.h"
#include "document/compare.h"
#include "document/custom_menu_file.h"
#include "document/file_io.h"
#include "document/po.h"
#include "document/text_import.h"
#include "document/tmx.h"
#include "document/xliff.h"

namespace {

void printOut(const QString &text)
{
    // Results go to standard output in the system's encoding, one line each; problems go through
    // printError instead.
    std::printf("%s\n", text.toLocal8Bit().constData());
}

// "IN:12: reason", or "IN: reason" when no line is known. The reason may quote the file's
// ids and texts, which are shown escaped.
QString located(const QString &path, std::size_t line, const QString &reason)
{
    // A line of 0 means none is known; path and reason are escaped together, e.g. ("in.po", 12,
    // "bad id") gives "in.po:12: bad id".
    return printable(line > 0 ? QStringLiteral("%1:%2: %3").arg(path, QString::number(line), reason)
                              : QStringLiteral("%1: %2").arg(path, reason));
}

// Exactly two operands; --language and --charset take values, and there are no flags.
const CommandSyntax kExportSyntax{
    QStringLiteral("export"), QStringLiteral("[--language CODE] [--charset TABLE] FILE OUT.xlf|OUT.po|OUT.tmx"),
    {QStringLiteral("FILE"), QStringLiteral("OUT")}, {}, {QStringLiteral("--language"), kCharsetOption},
    QStringLiteral(QT_TRANSLATE_NOOP(
        "CliCommands", "Write the items of FILE for a translation tool: XLIFF 1.2 when OUT ends in .xlf or\n"
                       ".xliff, gettext PO when it ends in .po, a TMX 1.4b translation memory when it ends in\n"
                       ".tmx. --language names the language of the custom texts (de, fr-CA, pt-BR).\n"
                       "--charset names the display's characters the texts are written as: western (the\n"
                       "default), hd44780-a00 or a table file.\n"))};

// Exactly three operands; --in-place is the only flag.
const CommandSyntax kImportSyntax{
    QStringLiteral("import"), QStringLiteral("FILE IN OUT.cmf [--in-place] [--charset TABLE]"),
    {QStringLiteral("FILE"), QStringLiteral("IN"), QStringLiteral("OUT.cmf")}, {kInPlaceOption}, {kCharsetOption},
    QStringLiteral(QT_TRANSLATE_NOOP(
        "CliCommands", "Take the translations of IN (XLIFF or PO) into the items of FILE and save the result\n"
                       "to OUT. An item changed in FILE since IN was exported keeps its text; where IN has\n"
                       "another one, that text is not taken and is listed as a conflict. Status 0: all\n"
                       "taken; 1: the refused and conflicting texts are listed and OUT holds the rest;\n"
                       "2: IN cannot be read or holds no unit, and OUT is not written. With --in-place, an OUT\n"
                       "whose folder takes no new files is written over in place. --charset names the\n"
                       "display's characters the texts are read as: western (the default), hd44780-a00 or a\n"
                       "table file.\n"))};

const CommandSyntax kDiffSyntax{
    QStringLiteral("diff"), QStringLiteral("OLD NEW [--charset TABLE]"), {QStringLiteral("OLD"), QStringLiteral("NEW")},
    {}, {kCharsetOption},
    QStringLiteral(QT_TRANSLATE_NOOP(
        "CliCommands", "Print one line per difference from OLD to NEW; status 0 the same, 1 they differ,\n"
                       "2 trouble. --charset names the display's characters the texts are shown as.\n"))};

} // namespace

int exportCommand(const QStringList &arguments)
{
    const CommandLine line = parseCommandLine(kExportSyntax, arguments);
    if (line.exit)
        return *line.exit;
    const QStringList &paths = line.operands;
    QString language = line.value(QStringLiteral("--language"));
    // The tag is checked only when the option is given; without it `language` stays empty and
    // becomes kUnknownLanguage below.
    if (line.has(QStringLiteral("--language")) && !isLanguageTag(language))
        return usageError(
            QStringLiteral("--language"),
            QCoreApplication::translate("CliCommands", "\"%1\" is not a language tag such as de, fr-CA or pt-BR")
                .arg(language));
    // The suffix is compared in lower case, so OUT.XLF counts as XLIFF; ".pot" is taken too and
    // written as PO.
    const QString suffix = QFileInfo(paths[1]).suffix().toLower();
    const bool xliff = suffix == u"xlf" || suffix == u"xliff";
    const bool tmx = suffix == u"tmx";
    if (!xliff && !tmx && suffix != u"po" && suffix != u"pot")
        return usageError(
            paths[1], QCoreApplication::translate("CliCommands",
                                                  "the name must end in .xlf, .xliff, .po or .tmx to say the format"));
    // Usage errors are found before the table is loaded and the table before FILE is read, so a
    // wrong suffix ends with 64 without FILE being touched.
    const std::optional<DisplayCharset> charset = chosenCharset(line);
    if (!charset)
        return FileError;
    const Opened opened = openDocument(paths[0], true);
    if (!opened.document)
        return opened.status;
    // Only a warning: the export goes on with the unknown-language tag.
    if (language.isEmpty()) {
        printError(
            QCoreApplication::translate(
                "CliCommands", "warning: no --language given: %1 names the custom texts' language \"%2\" (not known)")
                .arg(paths[1], kUnknownLanguage));
        language = kUnknownLanguage;
    }
    // Only PO takes the current time (UTC); XLIFF takes FILE's name without its folder.
    const ExportResult exported =
        xliff ? composeXliff(*opened.document, QFileInfo(paths[0]).fileName(), language, *charset)
        : tmx ? composeTmx(*opened.document, language, *charset)
              : composePo(*opened.document, QDateTime::currentDateTimeUtc(), language, *charset);
    if (!exported.ok()) {
        printError(QStringLiteral("%1: %2").arg(paths[0], exported.error));
        return InvalidData;
    }
    const FileResult written = writeFileAtomically(
        paths[1], std::string_view(exported.data.constData(), static_cast<std::size_t>(exported.data.size())));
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
    const std::optional<DisplayCharset> charset = chosenCharset(line);
    if (!charset)
        return FileError;
    // Import has statuses of its own: 1 says that OUT holds all but the refused texts.
    Opened opened = openDocument(args[0], true);
    // Any failure to open FILE gives FileError, even invalid data, because status 1 means that OUT
    // holds all but the refused texts.
    if (!opened.document)
        return FileError;
    // IN is read whole before anything is planned; failing here leaves OUT unwritten.
    const FileContents input = readWholeFile(args[1]);
    if (!input.ok()) {
        printError(input.error);
        printError(QCoreApplication::translate("CliCommands", "Nothing imported; %1 is not written.").arg(args[2]));
        return FileError;
    }
    Document &document = *opened.document;
    // Warnings are printed even when a problem follows and the import stops.
    const ImportPlan plan = planImport(document, input.data, *charset);
    for (const TextProblem &warning : plan.warnings)
        printError(located(
            args[1], warning.line,
            QCoreApplication::translate("CliCommands", "warning: %1").arg(QString::fromStdString(warning.reason))));
    // Stops before any text is put into the document, so OUT is not written.
    if (plan.problem) {
        printError(located(args[1], plan.problem->line, QString::fromStdString(plan.problem->reason)));
        printError(QCoreApplication::translate("CliCommands", "Nothing imported; %1 is not written.").arg(args[2]));
        return FileError;
    }
    // The accepted texts change only the copy in memory; FILE itself is never written, only OUT.
    for (const ImportedText &each : plan.accepted)
        document.itemAt(each.node)->setNewText(each.text);
    const FileResult saved = saveCustomFile(document, args[2], SaveOptions{false, true, inPlaceOf(line)});
    // A failed save returns before the summary, so no conflict or refusal is listed.
    if (!saved.ok())
        return reportFileResult(saved);
    printOut(importSummary(plan));
    // The summary goes to standard output, then each conflict and refusal to standard error with
    // IN's line.
    for (const ConflictingUnit &each : plan.conflicts)
        printError(located(args[1], each.line, describeConflict(each)));
    for (const RefusedUnit &each : plan.refused)
        printError(located(args[1], each.line, describeRefusal(each)));
    // 1 when any text was refused or in conflict, though OUT was saved with the rest.
    return plan.refused.empty() && plan.conflicts.empty() ? Success : InvalidData;
}

int diffCommand(const QStringList &arguments)
{
    const CommandLine line = parseCommandLine(kDiffSyntax, arguments);
    if (line.exit)
        return *line.exit;
    const QStringList &args = line.operands;
    const std::optional<DisplayCharset> charset = chosenCharset(line);
    if (!charset)
        return FileError;
    // Both files are opened before comparing; either failing gives FileError.
    const Opened older = openDocument(args[0], true);
    if (!older.document)
        return FileError;
    const Opened newer = openDocument(args[1], true);
    if (!newer.document)
        return FileError;
    const auto differences = compareDocuments(*older.document, *newer.document);
    // Each difference is described in the chosen table's characters and escaped before printing.
    for (const Difference &each : differences)
        printOut(printable(describeDifference(each, *charset)));
    // Two files with no difference print nothing and give 0.
    return differences.empty() ? Success : InvalidData;
}
