/*
 * Shared pieces of the command-line tool: taking argv as file names, reading each command's
 * arguments against its CommandSyntax, and printing usage, errors and file text to the terminal.
 * parseCommandLine is what a command calls first; it prints help or a usage error itself and
 * records the status in CommandLine::exit, so the caller just returns it. printable and
 * printableBytes share isControl and escaped, so text from a file and a menu's raw bytes are
 * escaped by the same rule. openDocument and reportFileResult print their own failure and return
 * the status to exit with, and chosenCharset prints its failure and returns an empty optional.
 */
#include "cli_common.h"

#include <algorithm>
#include <cstdio>

#include <QCoreApplication>

#include "document/custom_menu_file.h"
#include "document/text_problem.h"

// Starts at 1 to leave out the program's name; the first argument that fileNameFromBytes rejects
// ends the whole call, so no partial list is ever returned.
std::optional<QStringList> commandLineArguments(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const std::optional<QString> arg = fileNameFromBytes(bytes);
        if (!arg) {
            printError(QStringLiteral("tessaro-cli: %1: %2")
                           .arg(printableName(bytes),
                                QCoreApplication::translate("CliCommands",
                                                            "the name is not UTF-8, the only encoding of file names "
                                                            "that Tessaro takes; rename the file")));
            return std::nullopt;
        }
        args << *arg;
    }
    return args;
}

bool asksForHelp(const QStringList &args)
{
    // Scans in order, so "-- --help" gives false: everything after "--" is an operand, even a help
    // option.
    for (const QString &arg : args) {
        if (arg == u"--")
            return false;
        if (arg == u"--help" || arg == u"-h")
            return true;
    }
    return false;
}

void printUsage(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
}

int usageError(const QString &argument, const QString &why)
{
    printError(QStringLiteral("tessaro-cli: %1: %2").arg(argument, why));
    printError(QCoreApplication::translate("CliCommands", "Try 'tessaro-cli --help'."));
    return Usage;
}

// Options may stand anywhere among the operands; e.g. with valued "--language", ["--language",
// "de", "a.cmf", "b.po"] and ["a.cmf", "--language=de", "b.po"] both give options {--language: de}
// and operands [a.cmf, b.po].
CommandLine parseCommandLine(const CommandSyntax &syntax, const QStringList &args)
{
    CommandLine line;
    // Each error path records usageError's status and returns the line as it stands; callers stop
    // at `exit` and read nothing else from it.
    const auto wrong = [&line](const QString &argument, const QString &why) {
        line.exit = usageError(argument, why);
        return line;
    };
    // Help is checked before any other argument, so "--help" with missing or unknown arguments
    // still shows the usage and exits with 0.
    if (asksForHelp(args)) {
        // The descriptions are marked for translation where the commands' syntaxes are made.
        printUsage(
            QCoreApplication::translate("CliCommands", "Usage: tessaro-cli %1 %2").arg(syntax.name, syntax.synopsis) +
            QLatin1Char('\n') + QCoreApplication::translate("CliCommands", syntax.description.toUtf8().constData()));
        line.exit = Success;
        return line;
    }
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        // A lone "-" and anything not starting with '-' are operands, as is everything after "--".
        if (optionsEnded || !arg.startsWith(u'-') || arg == u"-") {
            line.operands << arg;
            continue;
        }
        if (arg == u"--") {
            optionsEnded = true;
            continue;
        }
        // Only the part before the first '=' names the option: "--pdf=a=b" is --pdf with the value
        // "a=b".
        const qsizetype equals = arg.indexOf(u'=');
        const QString name = equals < 0 ? arg : arg.left(equals);
        if (syntax.flags.contains(name)) {
            // A flag written with '=' is refused even with nothing after it, e.g. "--in-place=".
            if (equals >= 0)
                return wrong(name, QCoreApplication::translate("CliCommands", "takes no value"));
            line.options.insert(name, QString());
        } else if (syntax.valued.contains(name)) {
            // The next argument is taken as the value whatever it looks like, even "-x"; ++i below
            // keeps it from being read again as an operand.
            if (equals < 0 && i + 1 >= args.size())
                return wrong(name, QCoreApplication::translate("CliCommands", "a value must follow it"));
            // A repeated option replaces the earlier entry, so the last value given counts.
            line.options.insert(name, equals < 0 ? args[++i] : arg.mid(equals + 1));
        } else {
            // The whole argument is named, including any "=value".
            return wrong(arg, QCoreApplication::translate("CliCommands", "%1 has no such option").arg(syntax.name));
        }
    }
    // A trailing "..." lifts only the upper bound: ["FILE", "OUT..."] still needs at least two
    // operands.
    const bool oneOrMore = !syntax.operands.isEmpty() && syntax.operands.last().endsWith(QStringLiteral("..."));
    if (line.operands.size() < syntax.operands.size()) {
        // Names the first operand not given, without its "..."; e.g. one operand for "FILE OUT"
        // says "OUT is missing".
        QString missing = syntax.operands[line.operands.size()];
        missing.remove(QStringLiteral("..."));
        return wrong(syntax.name, QCoreApplication::translate("CliCommands", "%1 is missing").arg(missing));
    }
    if (!oneOrMore && line.operands.size() > syntax.operands.size()) {
        // The first surplus operand is the one reported.
        return wrong(line.operands[syntax.operands.size()],
                     syntax.operands.isEmpty()
                         ? QCoreApplication::translate("CliCommands", "%1 takes no arguments").arg(syntax.name)
                         : QCoreApplication::translate("CliCommands", "one argument too many for %1 %2")
                               .arg(syntax.name, syntax.operands.join(u' ')));
    }
    return line;
}

void printError(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

namespace {

bool isControl(char32_t c)
{
    // C0 (0x00 to 0x1F), DEL (0x7F) and C1 (0x80 to 0x9F).
    return c < 0x20 || (c >= 0x7f && c < 0xa0);
}

QString escaped(char32_t c)
{
    // Padded to at least two hex digits: a line feed becomes "\x0a".
    return QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0'));
}

} // namespace

QString printable(const QString &text)
{
    // Text without control characters is returned as it is, without a copy being built.
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return isControl(c.unicode()); }))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        out += isControl(c.unicode()) ? escaped(c.unicode()) : QString(c);
    return out;
}

std::string printableBytes(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        // Read as unsigned so that bytes 0x80 to 0x9F count as C1 rather than as negative chars;
        // e.g. byte 0x85 becomes "\x85".
        const auto code = static_cast<unsigned char>(byte);
        if (isControl(code))
            out += escaped(code).toStdString();
        else
            out += byte;
    }
    return out;
}

int reportFileResult(const FileResult &result)
{
    // Success prints nothing.
    if (result.ok())
        return Success;
    printError(result.error);
    if (result.refusedInPlace()) {
        printError(QCoreApplication::translate("CliCommands", "Give %1 to write over it in place all the same; "
                                                              "stopped during the save, tessaro-cli would leave it "
                                                              "damaged.")
                       .arg(kInPlaceOption));
    }
    return FileError;
}

void printProblem(const QString &source, const TextProblem &problem)
{
    printError(printable(describeTextProblemForTools(source, problem)));
}

void printInvalidData(const QString &source, const QByteArray &languageText)
{
    printError(QCoreApplication::translate("CliCommands", "Invalid data."));
    // Built from the data and its size, so bytes after an embedded NUL are searched too.
    const auto problem =
        findTextProblem(std::string_view(languageText.constData(), static_cast<std::size_t>(languageText.size())));
    if (problem)
        printProblem(source, *problem);
}

Opened openDocument(const QString &path, bool initNewField)
{
    LoadResult loaded = loadCustomFile(path, initNewField);
    // A file that cannot be read gives FileError; one read but not valid gives InvalidData below,
    // with where it fails when the loader found that.
    if (!loaded.error.isEmpty()) {
        printError(loaded.error);
        return {std::nullopt, FileError};
    }
    if (loaded.invalid || !loaded.document) {
        printError(QCoreApplication::translate("CliCommands", "Invalid data."));
        if (loaded.problem)
            printProblem(path, *loaded.problem);
        return {std::nullopt, InvalidData};
    }
    return {std::move(loaded.document), Success};
}

std::optional<DisplayCharset> chosenCharset(const CommandLine &line)
{
    // Without the option the default-constructed table is used and nothing is printed.
    if (!line.has(kCharsetOption))
        return DisplayCharset();
    const DisplayCharset::Loaded loaded = DisplayCharset::fromSetting(line.value(kCharsetOption));
    if (!loaded.charset) {
        // The loader's reason first, then the values the option takes; the empty optional goes
        // back unchanged.
        printError(loaded.error);
        printError(QCoreApplication::translate("CliCommands",
                                               "%1 takes western, hd44780-a00 or the name of a table file.")
                       .arg(kCharsetOption));
    }
    return loaded.charset;
}
