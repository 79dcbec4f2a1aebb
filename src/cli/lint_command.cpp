/*
 * Runs the lint command: each named file is read, parsed into a Document and passed through the
 * translation checks, and each finding is printed on standard output as FILE:LINE: check: place:
 * message. lintCommand checks the language tag and the --checks list, picks the display charset,
 * and opens a spelling dictionary only when the spelling check is on. It then lints the files one
 * after another and returns the largest status. customBlockLines gives a node's line in the file,
 * and quoted shortens long names and texts in the findings.
 */
#include "lint_command.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include <QCoreApplication>

#include "cli_common.h"
#include "document/exchange_units.h"
#include "document/file_io.h"
#include "document/text_lines.h"
#include "editing/translation_checks.h"
#include "spelling/spell_checker.h"

namespace {

const QString kLanguageOption = QStringLiteral("--language");
const QString kChecksOption = QStringLiteral("--checks");

const CommandSyntax kLintSyntax{
    QStringLiteral("lint"), QStringLiteral("FILE... [--language CODE] [--checks NAME,...] [--charset TABLE]"),
    {QStringLiteral("FILE...")}, {}, {kLanguageOption, kChecksOption, kCharsetOption},
    QStringLiteral(QT_TRANSLATE_NOOP(
        "CliCommands",
        "Check the translations of each FILE and print one line per finding:\n"
        "FILE:LINE: check: group \"Tool\", item 2 (\"Offset\"): message\n"
        "LINE is the item's line in the custom block. The checks: inconsistent (the same English\n"
        "translated differently), untranslated-same, punctuation, spaces, case, numbers, too-long\n"
        "(a text longer than its item allows), and spelling, which runs only with --language CODE\n"
        "(the dictionary of CODE must be installed),\n"
        "so that a script gets the same findings on every machine. --checks NAME,... runs only the\n"
        "checks named. --charset names the display's characters the texts are read as.\n"
        "Status 0: no finding; 1: findings; 2: a file cannot be read or is no language text, or\n"
        "there is no dictionary for CODE or no such table.\n"))};

// The view does not own the bytes, so the QByteArray must outlive it; lintFile keeps contents
// alive for the whole check.
std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The line (from 1) of each record of the custom block, in order: the block starts after the
// first line that holds ">", and its records are its lines that are not blank.
std::vector<std::size_t> customBlockLines(std::string_view text)
{
    // Example: the lines "A>", "x", "", "y", "B>" give records 2 and 4, and reading stops at "B>".
    // Every non-blank line counts, so lintFile finds node n's line at index n - 1.
    std::vector<std::size_t> lines;
    LineReader reader(upToNul(text));
    std::size_t number = 0;
    bool inCustomBlock = false;
    while (const auto line = reader.next()) {
        ++number;
        // The first line with ">" opens the block and the second one ends the scan, so any lines
        // after the block are not counted.
        if (line->find('>') != std::string_view::npos) {
            if (inCustomBlock)
                break;
            inCustomBlock = true;
        } else if (inCustomBlock && !isBlank(*line)) {
            lines.push_back(number);
        }
    }
    return lines;
}

// A group's name or an item's English text in a finding: a long one is cut (a text of a
// megabyte would be repeated in each of its findings).
QString quoted(std::string_view text, const DisplayCharset &charset)
{
    // A byte is a character of the display; one more than is shown says that it is cut.
    const std::string_view part = text.substr(0, static_cast<std::size_t>(kQuotedLength) + 1);
    // At most kQuotedLength + 1 bytes are converted; the extra byte lets abridged see that the
    // text is longer than it shows, without converting a huge text whole.
    return QLatin1Char('"') + abridged(charset.toUnicode(part)) + QLatin1Char('"');
}

std::optional<CheckSet> checksOf(const CommandLine &line)
{
    // Without --checks every check runs except spelling, which runs only when --language is given,
    // as the help text promises.
    if (!line.has(kChecksOption)) {
        CheckSet checks = CheckSet::all();
        checks.set(TranslationCheck::Spelling, line.has(kLanguageOption));
        return checks;
    }
    // With --checks, only the checks named run, spelling included when it is named.
    CheckSet checks = CheckSet::none();
    for (const QString &name : line.value(kChecksOption).split(QLatin1Char(','))) {
        const auto check = checkFromName(name);
        if (!check) {
            QStringList names;
            // A wrong name is refused with the list of all kTranslationCheckCount check names, and
            // the command ends with Usage.
            for (int i = 0; i < kTranslationCheckCount; ++i)
                names << checkName(static_cast<TranslationCheck>(i));
            usageError(kChecksOption, QCoreApplication::translate("CliCommands", "\"%1\" is no check; the checks are %2")
                                          .arg(name, names.join(QStringLiteral(", "))));
            return std::nullopt;
        }
        checks.set(*check, true);
    }
    return checks;
}

// The findings of one file on standard output; its status.
int lintFile(const QString &path, const CheckOptions &options, const DisplayCharset &charset)
{
    // A file that cannot be read, or is no language text, gives FileError, which stays apart from
    // the InvalidData that findings give.
    const FileContents contents = readWholeFile(path);
    if (!contents.ok()) {
        printError(contents.error);
        return FileError;
    }
    const std::string_view text = view(contents.data);
    const BuildResult built = buildDocument(text, true);
    if (!built.document) {
        printInvalidData(path, contents.data);
        return FileError;
    }
    const Document &document = *built.document;
    const std::vector<std::size_t> lines = customBlockLines(text);
    const QString itemFormat = QCoreApplication::translate("CliCommands", "group %1, item %2 (%3)");
    // Each finding is written as soon as it is found: a large file may have very many.
    bool found = false;
    // The callback runs once per finding and prints it at once, so nothing is gathered in memory.
    checkDocument(document, options, [&](Finding &&finding) {
        found = true;
        // The item number is the node's distance from its group's node: a group at node 4 and a
        // finding on node 6 give item 2.
        const int groupNode = document.groupNode(document.groupOf(finding.node));
        const QString item = itemFormat.arg(quoted(document.groupAt(groupNode)->name(), charset),
                                            QString::number(finding.node - groupNode),
                                            quoted(document.itemAt(finding.node)->englishText(), charset));
        const std::size_t line = lines.at(static_cast<std::size_t>(finding.node - 1));
        const QByteArray bytes = printable(QStringLiteral("%1:%2: %3: %4: %5")
                                               .arg(path, QString::number(line), checkName(finding.check), item,
                                                    finding.message))
                                     .toLocal8Bit() +
                                 '\n';
        // Written straight to standard output in the local 8-bit encoding, one line per finding.
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    });
    return found ? InvalidData : Success;
}

} // namespace

int lintCommand(const QStringList &args)
{
    const CommandLine line = parseCommandLine(kLintSyntax, args);
    if (line.exit)
        return *line.exit;
    const QString language = line.value(kLanguageOption);
    // The tag is checked only when --language is given; its absence is handled with spelling
    // below.
    if (line.has(kLanguageOption) && !isLanguageTag(language))
        return usageError(
            kLanguageOption,
            QCoreApplication::translate("CliCommands", "\"%1\" is not a language tag such as de, fr-CA or pt-BR")
                .arg(language));
    const std::optional<CheckSet> checks = checksOf(line);
    if (!checks)
        return Usage;
    // An unreadable or unknown --charset table ends the command with FileError before any file is
    // read.
    const std::optional<DisplayCharset> charset = chosenCharset(line);
    if (!charset)
        return FileError;
    CheckOptions options;
    options.checks = *checks;
    // The lambda captures charset by reference, so options must not be used after charset is gone;
    // both live until the end of this function.
    options.toText = [&charset](std::string_view bytes) { return charset->toUnicode(bytes); };
    std::unique_ptr<EnchantSpellChecker> dictionary;
    // The dictionary is opened only when spelling is selected. Naming spelling in --checks without
    // --language is a usage error, and a missing dictionary is a FileError.
    if (checks->has(TranslationCheck::Spelling)) {
        if (!line.has(kLanguageOption))
            return usageError(kChecksOption, QCoreApplication::translate(
                                                 "CliCommands", "spelling needs --language to say the dictionary"));
        dictionary = EnchantSpellChecker::open(language);
        if (!dictionary) {
            printError(QStringLiteral("tessaro-cli: %1: %2")
                           .arg(kLanguageOption, QCoreApplication::translate(
                                                     "CliCommands", "no spelling dictionary for \"%1\" is installed")
                                                     .arg(language)));
            return FileError;
        }
        // options keeps a plain pointer; dictionary owns the checker and outlives every lintFile
        // call below.
        options.spelling = dictionary.get();
    }
    int status = Success;
    // Every file is linted even after one fails; std::max keeps the largest status value seen.
    for (const QString &path : line.operands)
        status = std::max(status, lintFile(path, options, *charset));
    return status;
}
