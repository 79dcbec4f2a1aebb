// tessaro-cli: the document operations of Tessaro for scripts, without a window.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string_view>

#include <QFile>
#include <QString>
#include <QStringList>

#include "document/custom_menu_file.h"
#include "document/cut_file.h"
#include "document/file_io.h"
#include "editing/translate.h"
#include "cli_common.h"
#include "document/text_problem.h"
#include "exchange_commands.h"
#include "link_commands.h"
#include "print_command.h"
#include "usb_commands.h"

namespace {


constexpr std::string_view kUsage =
    "Usage: tessaro-cli COMMAND ARGUMENTS\n"
    "\n"
    "Commands:\n"
    "  check FILE...                  print \"<G> groups, <I> items, revision <R>\"; with several\n"
    "                                 files a line each, led by \"FILE: \", the status the worst\n"
    "  save FILE OUT [--no-init-new]  open FILE and save it to OUT (no backup)\n"
    "  cutfile FILE OUT               write the cut file of FILE to OUT\n"
    "  print FILE --pdf OUT           write the printout of FILE to OUT as a PDF\n"
    "  translate FILE SOURCE OUT      take the translations of SOURCE over into FILE, save to OUT\n"
    "  export FILE OUT.xlf|OUT.po     the items of FILE for a translation tool (XLIFF 1.2 or PO)\n"
    "  import FILE IN OUT             take the translations of IN (XLIFF or PO) into FILE, save to\n"
    "                                 OUT; refused texts are listed, and the status is then 1\n"
    "  diff OLD NEW                   one line per difference from OLD to NEW; status 0 the same,\n"
    "                                 1 they differ, 2 trouble\n"
    "  read LINK OUT                  read both languages from the cutter and save them to OUT\n"
    "  write LINK FILE                write the custom language of FILE to the cutter, then read it\n"
    "                                 back and compare (--no-verify: do not; --verify-delay MS: wait\n"
    "                                 MS milliseconds before reading back, default 2000)\n"
    "      LINK: --port DEVICE [--baud N] [--flow none|hardware|xonxoff] | --usb [--usb-driver PATH]\n"
    "            | --usb-device VID:PID[:SERIAL] | --usb-device /dev/usb/lpN\n"
    "      also: --quiet (no progress on standard error), --transcript FILE (every byte, timed)\n"
    "  usb-list                       list the USB cutters, whether they can be opened and why not\n"
    "  usb-rule VID:PID               print a udev rule that gives the device to the group plugdev\n"
    "  --help                         show this text\n"
    "  --version                      show the version\n"
    "\n"
    "FILE is a custom menu file (.cmf) or any file holding a language text.\n"
    "Exit status: 0 success, 1 invalid data (or a cutter of another revision, or a cutter that\n"
    "holds something else than was written), 2 a file that\n"
    "cannot be read or written, 3 the link could not be opened, timed out, was stopped (Ctrl+C)\n"
    "or failed, 64 wrong usage. OUT is written only when the whole operation succeeds.\n";

void printText(std::FILE *stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

void printLine(std::FILE *stream, const QString &text)
{
    printText(stream, text.toLocal8Bit().toStdString());
    printText(stream, "\n");
}

int usageError()
{
    printText(stderr, kUsage);
    return Usage;
}

int reportFileResult(const FileResult &result)
{
    if (result.ok())
        return Success;
    printLine(stderr, result.error);
    return FileError;
}

// One file prints its summary alone; several (a folder's worth, in one start of the tool) print
// one line each, led by the file's name. A file that cannot be read or is not valid says so on
// standard error and the others are still checked; the status is the worst of them.
int checkCommand(const QStringList &args)
{
    if (args.isEmpty())
        return usageError();
    int status = Success;
    for (const QString &path : args) {
        const Opened opened = openDocument(path, true);
        if (!opened.document) {
            status = std::max(status, opened.status);
            continue;
        }
        const Document &document = *opened.document;
        const std::string name = args.size() > 1 ? QFile::encodeName(path).toStdString() + ": " : std::string();
        const std::string line = name + std::to_string(document.groupCount()) + " groups, " +
                                 std::to_string(document.itemCount()) + " items, revision " +
                                 document.rootText() + "\n";
        printText(stdout, line);
    }
    return status;
}

int saveCommand(const QStringList &args)
{
    QStringList paths = args;
    const bool initNewField = !paths.removeOne(QStringLiteral("--no-init-new"));
    if (paths.size() != 2)
        return usageError();
    Opened opened = openDocument(paths[0], initNewField);
    if (!opened.document)
        return opened.status;
    return reportFileResult(saveCustomFile(*opened.document, paths[1], SaveOptions{false, initNewField}));
}

int cutFileCommand(const QStringList &args)
{
    if (args.size() != 2)
        return usageError();
    const Opened opened = openDocument(args[0], true);
    if (!opened.document)
        return opened.status;
    return reportFileResult(writeCutFile(*opened.document, args[1]));
}

int translateCommand(const QStringList &args)
{
    if (args.size() != 3)
        return usageError();
    Opened opened = openDocument(args[0], true);
    if (!opened.document)
        return opened.status;
    const FileContents source = readWholeFile(args[1]);
    if (!source.ok()) {
        printLine(stderr, source.error);
        return FileError;
    }
    Document &document = *opened.document;
    const auto taken = takeOverTranslations(document, std::string_view(source.data.constData(),
                                                            static_cast<std::size_t>(source.data.size())));
    if (!taken) {
        printText(stderr, "There was an error while trying to translate the data.\n");
        if (const auto problem = findTextProblem(
                std::string_view(source.data.constData(), static_cast<std::size_t>(source.data.size()))))
            printError(describeTextProblemForTools(args[1], *problem));
        return InvalidData;
    }
    for (const TakenOver &each : taken->texts)
        document.itemAt(each.node)->setNewText(each.text);
    const int status = reportFileResult(saveCustomFile(document, args[2], SaveOptions{false, true}));
    if (status != Success)
        return status;
    printText(stdout, taken->count == 0 ? std::string("Translation finished.\n\nCould not find any string to translate.\n")
                                 : "Translation finished.\n\n" + std::to_string(taken->count) +
                                       " strings found and translated.\n");
    return Success;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList args = commandLineArguments(argc, argv);
    if (args.isEmpty())
        return usageError();
    const QString command = args.takeFirst();
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        printText(stdout, kUsage);
        return Success;
    }
    if (command == QLatin1String("--version")) {
        printText(stdout, "tessaro-cli " TESSARO_VERSION "\n");
        return Success;
    }
    const std::pair<const char *, std::function<int(const QStringList &)>> commands[] = {
        {"check", checkCommand},
        {"save", saveCommand},
        {"cutfile", cutFileCommand},
        {"print", printCommand},
        {"translate", translateCommand},
        {"export", exportCommand},
        {"import", importCommand},
        {"diff", diffCommand},
        {"read", readCommand},
        {"write", writeCommand},
        {"usb-list", usbListCommand}, {"usb-rule", usbRuleCommand},
    };
    for (const auto &[name, run] : commands) {
        if (command == QLatin1String(name))
            return run(args);
    }
    return usageError();
}
