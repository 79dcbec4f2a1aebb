// tessaro-cli: the document operations of Tessaro for scripts, without a window.

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string_view>

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>

#include "document/custom_menu_file.h"
#include "document/counted_text.h"
#include "document/cut_file.h"
#include "document/file_io.h"
#include "editing/translate.h"
#include "i18n/program_language.h"
#include "cli_common.h"
#include "document/text_problem.h"
#include "document/too_long.h"
#include "exchange_commands.h"
#include "link_commands.h"
#include "lint_command.h"
#include "print_command.h"
#include "usb_commands.h"

namespace {

// Translated where it is printed.
//: the tool's --help: command names, options and the words in capitals (FILE, OUT, LINK...) stay as they are
const char *const kUsage = QT_TRANSLATE_NOOP(
    "CliCommands",
    "Usage: tessaro-cli COMMAND ARGUMENTS\n"
    "\n"
    "Commands:\n"
    "  check FILE...                  print \"<G> groups, <I> items, revision <R>\"; with several\n"
    "                                 files a line each, led by \"FILE: \", the status the worst;\n"
    "                                 texts too long for their items are listed, status 1\n"
    "  save FILE OUT [--no-init-new]  open FILE and save it to OUT (no backup)\n"
    "  cutfile FILE OUT               write the cut file of FILE to OUT\n"
    "  print FILE --pdf OUT           write the printout of FILE to OUT as a PDF\n"
    "  translate FILE SOURCE OUT      take the translations of SOURCE over into FILE, save to OUT;\n"
    "                                 texts too long for their items are listed, not taken: status 1\n"
    "  export [--language CODE] FILE OUT.xlf|OUT.po|OUT.tmx\n"
    "                                 the items of FILE for a translation tool (XLIFF 1.2, PO, or\n"
    "                                 TMX 1.4b of the translated items),\n"
    "                                 CODE the custom texts' language (de, pt-BR; default und)\n"
    "  import FILE IN OUT             take the translations of IN (XLIFF or PO) into FILE, save to\n"
    "                                 OUT; refused texts are listed; status 0 all taken, 1 some\n"
    "                                 refused (OUT holds the rest), 2 nothing could be read\n"
    "  diff OLD NEW                   one line per difference from OLD to NEW; status 0 the same,\n"
    "                                 1 they differ, 2 trouble\n"
    "  lint FILE... [--language CODE] [--checks NAME,...]\n"
    "                                 one line per finding of the translation checks; spelling\n"
    "                                 only with --language; status 0 none, 1 findings, 2 trouble\n"
    "  read LINK OUT                  read both languages from the cutter and save them to OUT\n"
    "  write LINK FILE                write the custom language of FILE to the cutter, then read it\n"
    "                                 back and compare (--no-verify: do not; --verify-delay MS: wait\n"
    "                                 MS milliseconds before reading back, default 2000)\n"
    "      LINK: --port DEVICE [--baud N] [--flow none|hardware|xonxoff] | --usb [--usb-driver PATH]\n"
    "            | --usb-device VID:PID[:SERIAL] | --usb-device /dev/usb/lpN\n"
    "      also: --quiet (no progress on standard error), --transcript FILE (every byte, timed)\n"
    "  usb-list                       list the USB cutters, whether they can be opened and why not\n"
    "  usb-rule VID:PID               print a udev rule that gives the device to the group plugdev\n"
    "  --help                         show this text; COMMAND --help shows the usage of COMMAND\n"
    "  --version                      show the version\n"
    "\n"
    "FILE is a custom menu file (.cmf) or any file holding a language text.\n"
    "export, import, diff, lint and print take --charset TABLE: the display's characters the\n"
    "texts are written, read and shown as: western (default), hd44780-a00 or a table file.\n"
    "An OUT that exists is replaced in one step, never left half written. Where its folder\n"
    "takes no new files, it could only be written over in place, which a stop during the save\n"
    "leaves damaged: save, cutfile, translate and import then refuse unless --in-place is given.\n"
    "Exit status: 0 success, 1 invalid data (or a cutter of another revision, or a cutter that\n"
    "holds something else than was written), 2 a file that\n"
    "cannot be read or written, 3 the link could not be opened, timed out, was stopped (Ctrl+C)\n"
    "or failed, 64 wrong usage (one line says which argument is wrong and why). OUT is written\n"
    "only when the whole operation succeeds (import: see above). Options may stand anywhere after\n"
    "the command; after \"--\" every argument is a file name.\n");

// Writes the bytes as they are, adding no newline and doing no conversion; callers pass text that
// is already in the local encoding.
void printText(std::FILE *stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

// Converts the text to the local 8-bit encoding and adds the newline, for messages built as
// QString.
void printLine(std::FILE *stream, const QString &text)
{
    printText(stream, text.toLocal8Bit().toStdString());
    printText(stream, "\n");
}

// One file prints its summary alone; several (a folder's worth, in one start of the tool) print
// one line each, led by the file's name. A file that cannot be read or is not valid says so on
// standard error and the others are still checked; the status is the worst of them.
const CommandSyntax kCheckSyntax{
    QStringLiteral("check"), QStringLiteral("FILE..."), {QStringLiteral("FILE...")}, {}, {},
    QStringLiteral(QT_TRANSLATE_NOOP(
        "CliCommands", "Print \"<G> groups, <I> items, revision <R>\" for FILE; with several files a line\n"
                       "each, led by \"FILE: \", and the status the worst of them.\n"))};

// Each FILE is handled in turn. One that cannot be opened only raises the status and the loop
// moves on, so one bad file in a folder does not hide the others.
int checkCommand(const QStringList &args)
{
    const CommandLine line = parseCommandLine(kCheckSyntax, args);
    if (line.exit)
        return *line.exit;
    const QStringList &files = line.operands;
    int status = Success;
    for (const QString &path : files) {
        // The true starts each item's new text from its custom text, as save does without
        // --no-init-new. This function prints nothing for a failed file; it only keeps the status
        // openDocument gives.
        const Opened opened = openDocument(path, true);
        if (!opened.document) {
            status = std::max(status, opened.status);
            continue;
        }
        const Document &document = *opened.document;
        // The prefix appears only when more than one FILE was given, and shows the path in the
        // file system's encoding. One file gives "3 groups, 40 items, revision R", several give
        // "a.cmf: 3 groups, 40 items, revision R" and so on.
        const std::string name = files.size() > 1 ? QFile::encodeName(path).toStdString() + ": " : std::string();
        const std::string line = name + std::to_string(document.groupCount()) + " groups, " +
                                 std::to_string(document.itemCount()) + " items, revision " +
                                 printableBytes(document.rootText()) + "\n";
        printText(stdout, line);
        // A text the cutter would refuse makes the file not valid to write.
        const QStringList tooLong = describeTooLongItems(document, DisplayCharset(), -1);
        for (const QString &item : tooLong)
            printError(QStringLiteral("%1: %2").arg(path, item));
        if (!tooLong.isEmpty())
            status = std::max<int>(status, InvalidData);
    }
    return status;
}

const CommandSyntax kSaveSyntax{
    QStringLiteral("save"), QStringLiteral("FILE OUT [--no-init-new] [--in-place]"),
    {QStringLiteral("FILE"), QStringLiteral("OUT")}, {QStringLiteral("--no-init-new"), kInPlaceOption}, {},
    QStringLiteral(QT_TRANSLATE_NOOP(
        "CliCommands", "Open FILE and save it to OUT as the editor would, without a backup copy. The new\n"
                       "text of every item starts as its custom text; with --no-init-new it starts empty.\n"
                       "With --in-place, an OUT whose folder takes no new files is written over in place.\n"))};

int saveCommand(const QStringList &args)
{
    const CommandLine line = parseCommandLine(kSaveSyntax, args);
    if (line.exit)
        return *line.exit;
    // The --no-init-new choice is passed both to the opening and to the save, so the new texts
    // start empty in both or filled in both.
    const bool initNewField = !line.has(QStringLiteral("--no-init-new"));
    Opened opened = openDocument(line.operands[0], initNewField);
    if (!opened.document)
        return opened.status;
    // reportFileResult turns the save's outcome into the exit status; inPlaceOf passes the
    // --in-place choice on for an OUT whose folder takes no new files.
    return reportFileResult(
        saveCustomFile(*opened.document, line.operands[1], SaveOptions{false, initNewField, inPlaceOf(line)}));
}

const CommandSyntax kCutFileSyntax{
    QStringLiteral("cutfile"), QStringLiteral("FILE OUT [--in-place]"), {QStringLiteral("FILE"), QStringLiteral("OUT")},
    {kInPlaceOption}, {},
    QStringLiteral(QT_TRANSLATE_NOOP(
        "CliCommands", "Write the cut file of FILE to OUT: the file that sets the custom language when it is\n"
                       "sent to the cutter. With --in-place, an OUT whose folder takes no new files is\n"
                       "written over in place.\n"))};

int cutFileCommand(const QStringList &args)
{
    const CommandLine line = parseCommandLine(kCutFileSyntax, args);
    if (line.exit)
        return *line.exit;
    const Opened opened = openDocument(line.operands[0], true);
    if (!opened.document)
        return opened.status;
    if (const QString refusal = tooLongRefusal(*opened.document); !refusal.isEmpty()) {
        printError(refusal);
        return InvalidData;  // the cutter would refuse the file: OUT is not touched
    }
    // Only a document whose texts all fit reaches the writer; its outcome becomes the exit status
    // like save's.
    return reportFileResult(writeCutFile(*opened.document, line.operands[1], inPlaceOf(line)));
}

const CommandSyntax kTranslateSyntax{
    QStringLiteral("translate"), QStringLiteral("FILE SOURCE OUT [--in-place]"),
    {QStringLiteral("FILE"), QStringLiteral("SOURCE"), QStringLiteral("OUT")}, {kInPlaceOption}, {},
    QStringLiteral(QT_TRANSLATE_NOOP(
        "CliCommands", "Take the translations of SOURCE over into FILE and save the result to OUT. With\n"
                       "--in-place, an OUT whose folder takes no new files is written over in place.\n"))};

// What a translation did, in numbers that add up to the texts the source offered. Where every
// offered text was taken, the message of old.
QString translationSummary(const Translation &taken)
{
    // The counts are narrowed to int because the %n plural forms take an int.
    const int count = static_cast<int>(taken.count);
    const int leftAlone = static_cast<int>(taken.leftAloneCount);
    const int tooLong = static_cast<int>(taken.tooLongCount);
    // Example: 12 taken, with none left alone and none too long, gives "12 strings found and
    // translated."; with nothing taken at all, the could-not-find message is given instead.
    if (leftAlone == 0 && tooLong == 0) {
        return count == 0 ? QCoreApplication::translate("CliCommands", "Could not find any string to translate.")
                          : withCount(QCoreApplication::translate("CliCommands", "%n strings found and translated.",
                                                                  nullptr, count),
                                      count);
    }
    // From here leftAlone or tooLong is above zero, so parts gets one to three entries and the
    // switch's default is the three-count case. Example: 5 taken, 0 left alone and 3 too long give
    // two parts and "5 texts taken over; 3 not taken: too long."
    QStringList parts;
    if (count > 0)
        parts << withCount(QCoreApplication::translate("CliCommands", "%n texts taken over", nullptr, count), count);
    if (leftAlone > 0) {
        parts << withCount(QCoreApplication::translate("CliCommands", "%n left alone: not translated in the source",
                                                       nullptr, leftAlone),
                           leftAlone);
    }
    if (tooLong > 0) {
        parts << withCount(QCoreApplication::translate("CliCommands", "%n not taken: too long", nullptr, tooLong),
                           tooLong);
    }
    switch (parts.size()) {
    case 1:
        //: the outcome of a translation, one count: "3 not taken: too long."
        return QCoreApplication::translate("CliCommands", "%1.").arg(parts[0]);
    case 2:
        //: the outcome of a translation, two counts: "5 texts taken over; 3 not taken: too long."
        return QCoreApplication::translate("CliCommands", "%1; %2.").arg(parts[0], parts[1]);
    default:
        //: the outcome of a translation, three counts: taken over, left alone, too long
        return QCoreApplication::translate("CliCommands", "%1; %2; %3.").arg(parts[0], parts[1], parts[2]);
    }
}

int translateCommand(const QStringList &args)
{
    const CommandLine line = parseCommandLine(kTranslateSyntax, args);
    if (line.exit)
        return *line.exit;
    // The operands come in the order FILE, SOURCE, OUT, as kTranslateSyntax lists them.
    const QString &sourcePath = line.operands[1];
    Opened opened = openDocument(line.operands[0], true);
    if (!opened.document)
        return opened.status;
    // SOURCE is read only after FILE has opened, so a bad FILE is reported first; a SOURCE that
    // cannot be read gives FileError.
    const FileContents source = readWholeFile(sourcePath);
    if (!source.ok()) {
        printLine(stderr, source.error);
        return FileError;
    }
    Document &document = *opened.document;
    const auto taken = takeOverTranslations(document, std::string_view(source.data.constData(),
                                                            static_cast<std::size_t>(source.data.size())));
    // When nothing could be taken at all, the general message is followed by findTextProblem's
    // account of what in SOURCE is wrong, if it finds something.
    if (!taken) {
        printLine(stderr,
                  QCoreApplication::translate("CliCommands", "There was an error while trying to translate the data."));
        if (const auto problem = findTextProblem(
                std::string_view(source.data.constData(), static_cast<std::size_t>(source.data.size()))))
            printProblem(sourcePath, *problem);
        return InvalidData;
    }
    // The taken texts become the items' new texts in memory only. The save below runs even when
    // some texts were too long; those are not among them.
    for (const TakenOver &each : taken->texts)
        document.itemAt(each.node)->setNewText(each.text);
    const int status =
        reportFileResult(saveCustomFile(document, line.operands[2], SaveOptions{false, true, inPlaceOf(line)}));
    // The summary is printed only once OUT is saved, so a failed save shows only its own error.
    if (status != Success)
        return status;
    printLine(stdout, QCoreApplication::translate("CliCommands", "Translation finished.") + QStringLiteral("\n\n") +
                          translationSummary(*taken));
    // Each too-long text is listed on standard error with its item's place and its length against
    // the item's maximum; these are the texts left out of OUT.
    for (const TakenOver &each : taken->tooLong) {
        const MenuItem &item = *document.itemAt(each.node);
        printError(QStringLiteral("%1: %2").arg(itemPlace(document, each.node),
                                                tooLongReason(each.text.size(), item.maxLength())));
    }
    // Like an import with refused texts: OUT holds all the rest.
    return taken->tooLongCount > 0 ? InvalidData : Success;
}

} // namespace

// Sets up the signals, the application and its translations. It then hands the arguments after the
// command name to the matching command function and returns that status as the process's exit
// status.
int main(int argc, char *argv[])
{
    // A pipe or socket whose other end went away (the USB driver library's, a closed output) is
    // a failure that every call reports; the signal would end the tool without a word.
    std::signal(SIGPIPE, SIG_IGN);
    ignoreFileSizeSignal();
    // The tool speaks the language of LANGUAGE, LC_MESSAGES or LANG, as the window does.
    QCoreApplication application(argc, argv);
    installTranslations(application, QLocale::system());
    // When the arguments cannot be decoded, the tool stops with FileError before any command runs.
    const std::optional<QStringList> arguments = commandLineArguments(argc, argv);
    if (!arguments)
        return FileError;
    QStringList args = *arguments;
    // Having no command at all is a usage error, with COMMAND named as the missing argument.
    if (args.isEmpty())
        return usageError(QStringLiteral("COMMAND"),
                          QCoreApplication::translate("CliCommands", "a command must be given"));
    const QString command = args.takeFirst();
    const bool help = command == QLatin1String("--help") || command == QLatin1String("-h");
    // --help, -h and --version are taken only as the first argument and only alone: "tessaro-cli
    // --help x" is a usage error naming x. "COMMAND --help" is left to the command itself.
    if (help || command == QLatin1String("--version")) {
        if (!args.isEmpty())
            return usageError(args.first(),
                              QCoreApplication::translate("CliCommands", "%1 takes no arguments").arg(command));
        // The version text is joined at compile time from the TESSARO_VERSION string.
        printText(stdout, help ? QCoreApplication::translate("CliCommands", kUsage).toLocal8Bit().toStdString()
                               : std::string("tessaro-cli " TESSARO_VERSION "\n"));
        return Success;
    }
    // Names are matched exactly, case included, in this order; each function gets only the
    // arguments that follow its name.
    const std::pair<const char *, std::function<int(const QStringList &)>> commands[] = {
        {"check", checkCommand},
        {"save", saveCommand},
        {"cutfile", cutFileCommand},
        {"print", printCommand},
        {"translate", translateCommand},
        {"export", exportCommand},
        {"import", importCommand},
        {"diff", diffCommand},
        {"lint", lintCommand},
        {"read", readCommand},
        {"write", writeCommand},
        {"usb-list", usbListCommand}, {"usb-rule", usbRuleCommand},
    };
    for (const auto &[name, run] : commands) {
        if (command == QLatin1String(name))
            return run(args);
    }
    // An unknown first argument that starts with "-" is called an option, and anything else a
    // command, so "tessaro-cli --foo" says no such option.
    return usageError(command, command.startsWith(u'-')
                                   ? QCoreApplication::translate("CliCommands", "no such option")
                                   : QCoreApplication::translate("CliCommands", "no such command"));
}
