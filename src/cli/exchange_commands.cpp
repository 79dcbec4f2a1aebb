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
#include "document/tmx.h"
#include "document/xliff.h"

namespace {

void printOut(const QString &text)
{
    std::printf("%s\n", text.toLocal8Bit().constData());
}

int usage(const char *synopsis)
{
    std::fprintf(stderr, "Usage: tessaro-cli %s\n", synopsis);
    return Usage;
}

// "IN:12: reason", or "IN: reason" when no line is known.
QString located(const QString &path, std::size_t line, const QString &reason)
{
    return line > 0 ? QStringLiteral("%1:%2: %3").arg(path, QString::number(line), reason)
                    : QStringLiteral("%1: %2").arg(path, reason);
}

} // namespace

int exportCommand(const QStringList &args)
{
    constexpr const char *synopsis = "export [--language CODE] FILE OUT.xlf|OUT.po|OUT.tmx";
    QStringList paths = args;
    QString language;
    if (const qsizetype option = paths.indexOf(QStringLiteral("--language")); option >= 0) {
        if (option + 1 >= paths.size())
            return usage(synopsis);
        language = paths.at(option + 1);
        paths.remove(option, 2);
        if (!isLanguageTag(language)) {
            printError(QStringLiteral("--language %1: not a language tag such as de, fr-CA or pt-BR").arg(language));
            return usage(synopsis);
        }
    }
    if (paths.size() != 2)
        return usage(synopsis);
    const QString suffix = QFileInfo(paths[1]).suffix().toLower();
    const bool xliff = suffix == u"xlf" || suffix == u"xliff";
    const bool tmx = suffix == u"tmx";
    if (!xliff && !tmx && suffix != u"po" && suffix != u"pot") {
        printError(QStringLiteral("%1: the name must end in .xlf, .xliff, .po or .tmx to say the format").arg(paths[1]));
        return usage(synopsis);
    }
    const Opened opened = openDocument(paths[0], true);
    if (!opened.document)
        return opened.status;
    if (language.isEmpty()) {
        printError(QStringLiteral("warning: no --language given: %1 names the custom texts' language \"%2\" (not known)")
                       .arg(paths[1], kUnknownLanguage));
        language = kUnknownLanguage;
    }
    const ExportResult exported = xliff ? composeXliff(*opened.document, QFileInfo(paths[0]).fileName(), language)
                                  : tmx ? composeTmx(*opened.document, language)
                                        : composePo(*opened.document, QDateTime::currentDateTimeUtc(), language);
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

int importCommand(const QStringList &args)
{
    if (args.size() != 3)
        return usage("import FILE IN OUT.cmf");
    // Import has statuses of its own: 1 says that OUT holds all but the refused texts.
    Opened opened = openDocument(args[0], true);
    if (!opened.document)
        return FileError;
    const FileContents input = readWholeFile(args[1]);
    if (!input.ok()) {
        printError(input.error);
        return FileError;
    }
    Document &document = *opened.document;
    const ImportPlan plan = planImport(document, input.data);
    for (const TextProblem &warning : plan.warnings)
        printError(located(args[1], warning.line, QStringLiteral("warning: ") + QString::fromStdString(warning.reason)));
    if (plan.problem) {
        printError(located(args[1], plan.problem->line, QString::fromStdString(plan.problem->reason)));
        printError(QStringLiteral("Nothing imported; %1 is not written.").arg(args[2]));
        return FileError;
    }
    for (const ImportedText &each : plan.accepted)
        document.itemAt(each.node)->setNewText(each.text);
    const FileResult saved = saveCustomFile(document, args[2], SaveOptions{false, true});
    if (!saved.ok()) {
        printError(saved.error);
        return FileError;
    }
    printOut(importSummary(plan));
    for (const RefusedUnit &each : plan.refused)
        printError(located(args[1], each.line, describeRefusal(each)));
    return plan.refused.empty() ? Success : InvalidData;
}

int diffCommand(const QStringList &args)
{
    if (args.size() != 2)
        return usage("diff OLD NEW");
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
