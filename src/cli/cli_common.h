#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QHash>
#include <QString>
#include <QStringList>

#include "document/display_charset.h"
#include "document/document.h"
#include "document/file_io.h"
#include "document/text_problem.h"

// The exit status of every command.
enum Exit { Success = 0, InvalidData = 1, FileError = 2, LinkError = 3, Usage = 64 };

// The arguments after the program's name, as the file functions take names. std::nullopt, said
// on standard error, when one cannot be taken so: it would name another file.
std::optional<QStringList> commandLineArguments(int argc, char *argv[]);

// What a command takes after its name: its operands in order, and options anywhere among them
// (before a "--", after which everything is an operand).
struct CommandSyntax {
    QString name;         // "save"
    QString synopsis;     // what follows the name in its usage: "FILE OUT [--in-place]"
    QStringList operands; // their names in order; a last one ending in "..." stands for one or more
    QStringList flags;    // options without a value: "--in-place"
    QStringList valued;   // options followed by a value: "--pdf OUT", or "--pdf=OUT"
    QString description;  // the lines below the usage line of COMMAND --help
};

// One command's arguments as its syntax reads them.
struct CommandLine {
    QStringList operands;
    QHash<QString, QString> options;  // each option given, with its value ("" for a flag)
    // Set when the command ends here, with this status: its usage was asked for and shown (0),
    // or the arguments are wrong, which usageError() has said (64).
    std::optional<int> exit;

    bool has(const QString &option) const { return options.contains(option); }
    QString value(const QString &option) const { return options.value(option); }
};
CommandLine parseCommandLine(const CommandSyntax &syntax, const QStringList &args);

// "tessaro-cli: ARGUMENT: WHY" and "Try 'tessaro-cli --help'." on standard error, as the GNU
// tools say it; returns the status of wrong usage.
int usageError(const QString &argument, const QString &why);
// Whether the arguments ask for the command's usage: --help or -h before any "--".
bool asksForHelp(const QStringList &args);
// Prints `text` to standard output as it stands.
void printUsage(const QString &text);

// One line on standard error, in the system's encoding.
void printError(const QString &text);

// A text from a file as a terminal shows it: control characters (C0, DEL and C1), which would
// act on the terminal instead of showing, as \xNN. A line break in a text can then forge no
// line of the tool's own.
QString printable(const QString &text);
// The same of a menu text's bytes, which are single-byte characters (Latin-1 for the Western
// table): bytes 0..31 and 0x7F..0x9F as \xNN, the others as they are.
std::string printableBytes(std::string_view bytes);

// A custom menu file opened as File > Open does; on failure the reason is printed ("Invalid
// data." and where: "menu.cmf:12: the reason") and `status` says what the tool exits with.
struct Opened {
    std::optional<Document> document;
    int status = Success;
};
Opened openDocument(const QString &path, bool initNewField = true);

// The option that lets a save write over a file whose folder takes no new files, and what it
// asks for.
inline const QString kInPlaceOption = QStringLiteral("--in-place");
inline InPlace inPlaceOf(const CommandLine &line)
{
    return line.has(kInPlaceOption) ? InPlace::Allow : InPlace::Refuse;
}

// The status of a save: nothing said for success; else its error on standard error (with how
// to save in place all the same, where that was refused) and the status of a file error.
int reportFileResult(const FileResult &result);

// "FILE:LINE: reason" of a text that cannot be read, on standard error, with the file's bytes
// that the reason quotes escaped.
void printProblem(const QString &source, const TextProblem &problem);

// "Invalid data." and, when the text says where, FILE:LINE: reason.
void printInvalidData(const QString &source, const QByteArray &languageText);

// The option that chooses the table of the display's characters, as the setting "Display
// characters" does: western, hd44780-a00 or a table file.
inline const QString kCharsetOption = QStringLiteral("--charset");
// The table that `line` chooses (Western without the option); std::nullopt, said on standard
// error ("FILE:LINE: reason" for a bad table file), when there is none such: the command then
// ends with the status of a file error.
std::optional<DisplayCharset> chosenCharset(const CommandLine &line);
