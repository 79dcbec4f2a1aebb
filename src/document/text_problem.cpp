#include "text_problem.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <QCoreApplication>

#include "counted_text.h"
#include "language_block.h"
#include "text_lines.h"

namespace {

// A block line after trimBlanks, with its 1-based number in the whole text, counted across both
// blocks.
struct Line {
    std::string_view text;  // trimmed
    std::size_t number = 0;
};

// One group or item line as read: number is a group's item count or an item's maximum length, as
// the messages in compare report them.
struct Record {
    bool group = false;
    std::int32_t number = 0;
    std::string_view text;
    std::size_t line = 0;
};

struct Block {
    std::vector<Record> records;
    std::optional<TextProblem> problem;  // where the block itself goes wrong
};

// Each byte becomes one character, so a message quotes the line's bytes as they are.
QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString quoted(std::string_view text)
{
    return QLatin1Char('"') + latin1(text) + QLatin1Char('"');
}

QString lineFault(std::string_view line)
{
    // Picks the reason from the line's shape alone. Without a space the whole line is quoted; with
    // one, the part before the first space is named: "12a Tool" gives "12a" is not a whole number.
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) {
        return QCoreApplication::translate("TextProblem", "the line %1 has no space between its number and its text")
            .arg(quoted(line));
    }
    return QCoreApplication::translate("TextProblem", "%1 is not a whole number").arg(quoted(line.substr(0, space)));
}

// The block's lines up to its separator, which is consumed; std::nullopt when there is none.
std::optional<std::vector<Line>> takeLines(LineReader &reader, std::size_t &lineNumber)
{
    std::vector<Line> lines;
    while (const auto line = reader.next()) {
        ++lineNumber;
        // Any '>' anywhere on a line ends the block, and the rest of that line is dropped.
        // lineNumber is left on the separator.
        if (line->find('>') != std::string_view::npos)
            return lines;
        lines.push_back({trimBlanks(*line), lineNumber});
    }
    return std::nullopt;
}

// The block's records as the reader takes them, and the first thing it refuses.
Block parse(const std::vector<Line> &lines, std::size_t separatorLine, bool english)
{
    Block block;
    std::size_t next = 0;
    // Returns a copy of the block with the records read so far, which compare still uses for a
    // custom block that goes wrong.
    const auto fail = [&](std::size_t line, const QString &reason) {
        block.problem = TextProblem{line, reason.toStdString()};
        return block;
    };
    const auto ends = [&] { return next >= lines.size(); };
    // A block is a run of groups, each a group line, its item lines and an empty line. An empty
    // line where a group line would be ends the block, so a block whose first line is empty has no
    // records. For "2 Tool", "16 Offset", "8 Size", "", "": the group takes two items, the first
    // empty line closes it and the second ends the block.
    while (!ends() && !lines[next].text.empty()) {
        const Line &groupLine = lines[next];
        const auto group = splitLine(groupLine.text);
        if (!group)
            return fail(groupLine.number, lineFault(groupLine.text));
        block.records.push_back({true, group->number, group->text, groupLine.number});
        std::int64_t items = 0;
        for (++next; !ends() && !lines[next].text.empty(); ++next) {
            const auto item = splitLine(lines[next].text);
            if (!item)
                return fail(lines[next].number, lineFault(lines[next].text));
            block.records.push_back({false, item->number, item->text, lines[next].number});
            ++items;
        }
        // Reached when the items run up to the separator with no empty line after them.
        if (ends()) {
            return fail(separatorLine,
                        (english ? QCoreApplication::translate(
                                       "TextProblem", "the English block ends without an empty line after the group %1")
                                 : QCoreApplication::translate(
                                       "TextProblem", "the custom block ends without an empty line after the group %1"))
                            .arg(quoted(group->text)));
        }
        // For "3 Tool" followed by two items before the empty line, items is 2 and the group line
        // is reported.
        if (items != group->number) {
            return fail(groupLine.number,
                        withCount(QCoreApplication::translate("TextProblem", "the group %1 says %n items, %2 follow",
                                                              nullptr, group->number),
                                  group->number)
                            .arg(quoted(group->text), QString::number(items)));
        }
        // Steps past the group's empty line; a line must still follow it, either the next group or
        // the empty line that ends the block.
        if (++next >= lines.size()) {
            return fail(separatorLine,
                        english ? QCoreApplication::translate("TextProblem",
                                                              "the English block ends without its closing empty line")
                                : QCoreApplication::translate("TextProblem",
                                                              "the custom block ends without its closing empty line"));
        }
    }
    // Only a block with no lines at all gets here with ends() true, because every other path that
    // runs out of lines has already failed inside the loop.
    if (ends()) {
        return fail(separatorLine,
                    english ? QCoreApplication::translate(
                                  "TextProblem", "the English block is empty: it needs an empty line before the \">\"")
                            : QCoreApplication::translate(
                                  "TextProblem", "the custom block is empty: it needs an empty line before the \">\""));
    }
    return block;
}

std::optional<TextProblem> compare(const Block &english, const Block &custom)
{
    // Only the common prefix is compared, so a custom block cut short by its own fault is judged
    // only as far as it was read. A count mismatch is left to the caller.
    const std::size_t common = std::min(english.records.size(), custom.records.size());
    for (std::size_t i = 0; i < common; ++i) {
        const Record &e = english.records[i];
        const Record &c = custom.records[i];
        // A mismatch is reported at the custom line, naming the English line it was matched
        // against.
        const QString there = QString::number(e.line);
        if (e.group != c.group) {
            const QString reason =
                c.group ? QCoreApplication::translate("TextProblem",
                                                      "a group where the English block has an item (line %1)")
                        : QCoreApplication::translate("TextProblem",
                                                      "an item where the English block has a group (line %1)");
            return TextProblem{c.line, reason.arg(there).toStdString()};
        }
        if (e.number != c.number) {
            const QString reason =
                e.group
                    ? withCount(QCoreApplication::translate(
                                    "TextProblem", "the group %1 has %n items, in the English block %2 (line %3)",
                                    nullptr, c.number),
                                c.number)
                          .arg(quoted(c.text), QString::number(e.number), there)
                    : QCoreApplication::translate("TextProblem", "maximum length %1, in the English block %2 (line %3)")
                          .arg(QString::number(c.number), QString::number(e.number), there);
            return TextProblem{c.line, reason.toStdString()};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<TextProblem> findTextProblem(std::string_view languageText)
{
    const std::string_view text = upToNul(languageText);
    LineReader reader(text);
    std::size_t lineNumber = 0;

    // The English block is parsed and checked before the custom block is read, so an English fault
    // is reported even when the custom block lacks its separator.
    const auto englishLines = takeLines(reader, lineNumber);
    if (!englishLines)
        return TextProblem{
            0, QCoreApplication::translate("TextProblem", "no line with \">\" ends the English block").toStdString()};
    // lineNumber now holds the separator's line, where faults at the end of the block are
    // reported.
    const Block english = parse(*englishLines, lineNumber, true);
    if (english.problem)
        return english.problem;

    const auto customLines = takeLines(reader, lineNumber);
    if (!customLines)
        return TextProblem{
            0, QCoreApplication::translate("TextProblem", "no line with \">\" ends the custom block").toStdString()};
    const Block custom = parse(*customLines, lineNumber, false);
    // The reader compares the blocks record by record as it goes, so a difference comes
    // before a fault further down the custom block.
    if (auto difference = compare(english, custom))
        return difference;
    if (custom.problem)
        return custom.problem;
    if (english.records.size() != custom.records.size()) {
        const int customRecords = static_cast<int>(custom.records.size());
        const QString reason =
            withCount(QCoreApplication::translate("TextProblem", "the custom block has %n records, the English block %1",
                                                  nullptr, customRecords),
                      customRecords)
                .arg(english.records.size());
        return TextProblem{0, reason.toStdString()};
    }
    // The first non-blank line after the second separator is taken as the revision line and ends
    // the check without being read. Blank lines before it are skipped, and a text with no such
    // line fails.
    while (const auto line = reader.next()) {
        if (!isBlank(*line))
            return std::nullopt;
    }
    return TextProblem{
        0, QCoreApplication::translate("TextProblem", "no revision line after the second block").toStdString()};
}

QString describeTextProblem(const QString &source, const TextProblem &problem)
{
    return describeProblemAt(source, problem.line, QString::fromStdString(problem.reason));
}

QString describeProblemAt(const QString &source, std::size_t line, const QString &reason)
{
    if (line == 0)
        return QStringLiteral("%1: %2").arg(source, reason);
    return QCoreApplication::translate("TextProblem", "%1, line %2: %3").arg(source, QString::number(line), reason);
}

QString describeTextProblemForTools(const QString &source, const TextProblem &problem)
{
    // Uses a fixed, untranslated source:line: reason form, unlike describeProblemAt.
    const QString reason = QString::fromStdString(problem.reason);
    if (problem.line == 0)
        return QStringLiteral("%1: %2").arg(source, reason);
    return QStringLiteral("%1:%2: %3").arg(source, QString::number(problem.line), reason);
}
