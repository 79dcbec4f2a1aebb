// tessaro-cli-print: the print command of tessaro-cli. Laying out and painting the printout
// needs Qt's GUI libraries, which no other command needs, so printing is a program of its own
// that tessaro-cli runs in its place; the other commands start without loading them.

#include <cstdio>
#include <optional>
#include <string_view>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include "cli_common.h"
#include "document/document.h"
#include "document/file_io.h"
#include "i18n/program_language.h"
#include "ui/print_list.h"
#include "ui/print_report.h"

namespace {

// FILE... so that a second file is said after a missing --pdf, which is the likelier mistake.
const CommandSyntax kPrintSyntax{QStringLiteral("print"), QStringLiteral("FILE --pdf OUT.pdf [--charset TABLE]"),
                                 {QStringLiteral("FILE...")}, {}, {QStringLiteral("--pdf"), kCharsetOption},
                                 QStringLiteral(QT_TRANSLATE_NOOP(
                                     "CliCommands", "Write the printout of the item list of FILE to OUT as a PDF.\n"
                                                    "--charset names the display's characters the texts are printed as.\n"))};

// Without a display, printing needs no window system at all.
void chooseOffscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString quoted(const QString &path)
{
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
}

// Hands what the PDF writer writes on to the file being saved, as it comes.
class PartDevice final : public QIODevice {
public:
    explicit PartDevice(PartWriter &writer)
        : writer_(writer)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        writer_.append(std::string_view(data, static_cast<std::size_t>(size)));
        return size;
    }

private:
    PartWriter &writer_;
};

// Prints the document as PDF straight into the file being saved, which replaces OUT only when
// all of it succeeded.
int writePrintout(const Document &document, const DisplayCharset &charset, const QString &out)
{
    Printout printout;
    assemblePrintout(document, printout, {}, charset);
    std::optional<bool> painted;  // set once the file is open for the PDF
    const FileResult written = writeFileAtomically(out, [&](const PartSink &sink) {
        PartWriter writer(sink);
        {
            PartDevice pdf(writer);
            painted = writeReportPdf(printout, pdf);
        }
        return writer.finish() && *painted;
    });
    if (written.ok())
        return Success;
    if (painted == false) {
        printError(QCoreApplication::translate("CliCommands", "Cannot write file %1. The printout could not be made.")
                       .arg(quoted(out)));
    } else {
        printError(written.error);
    }
    return FileError;
}

} // namespace

// Takes the arguments that followed "print" on tessaro-cli's command line.
int main(int argc, char *argv[])
{
    ignoreFileSizeSignal();
    int applicationArgc = 1;
    char name[] = "tessaro-cli";
    char *applicationArgv[] = {name, nullptr};
    // The tool's messages in the language of LANGUAGE or LANG, from the first on.
    std::optional<QCoreApplication> messages(std::in_place, applicationArgc, applicationArgv);
    installTranslations(*messages, QLocale::system());
    const std::optional<QStringList> arguments = commandLineArguments(argc, argv);
    if (!arguments)
        return FileError;
    const CommandLine line = parseCommandLine(kPrintSyntax, *arguments);
    if (line.exit)
        return *line.exit;
    if (!line.has(QStringLiteral("--pdf")))
        return usageError(QStringLiteral("print"),
                          QCoreApplication::translate("CliCommands", "--pdf OUT.pdf is missing"));
    if (line.operands.size() > 1)
        return usageError(line.operands[1], QCoreApplication::translate(
                                                "CliCommands", "one argument too many for print FILE --pdf OUT.pdf"));
    const std::optional<DisplayCharset> charset = chosenCharset(line);
    if (!charset)
        return FileError;
    const Opened opened = openDocument(line.operands[0]);
    if (!opened.document)
        return opened.status;
    // Laying out text needs the fonts, which come with the GUI side of Qt: its application
    // takes the place of the first, with the translations again.
    messages.reset();
    chooseOffscreenWithoutDisplay();
    QGuiApplication application(applicationArgc, applicationArgv);
    installTranslations(application, QLocale::system());
    return writePrintout(*opened.document, *charset, line.value(QStringLiteral("--pdf")));
}
