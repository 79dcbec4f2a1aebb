#include "text_problem.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "language_block.h"
#include "text_lines.h"

namespace {

struct Line {
    std::string_view text;  // trimmed
    std::size_t number = 0;
};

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

std::string quoted(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    return out.append(1, '"').append(text).append(1, '"');
}

std::string lineFault(std::string_view line)
{
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos)
        return "the line " + quoted(line) + " has no space between its number and its text";
    return quoted(line.substr(0, space)) + " is not a whole number";
}

// The block's lines up to its separator, which is consumed; std::nullopt when there is none.
std::optional<std::vector<Line>> takeLines(LineReader &reader, std::size_t &lineNumber)
{
    std::vector<Line> lines;
    while (const auto line = reader.next()) {
        ++lineNumber;
        if (line->find('>') != std::string_view::npos)
            return lines;
        lines.push_back({trimBlanks(*line), lineNumber});
    }
    return std::nullopt;
}

// The block's records as the reader takes them, and the first thing it refuses.
Block parse(const std::vector<Line> &lines, std::size_t separatorLine, const std::string &name)
{
    Block block;
    std::size_t next = 0;
    const auto fail = [&](std::size_t line, std::string reason) {
        block.problem = TextProblem{line, std::move(reason)};
        return block;
    };
    const auto ends = [&] { return next >= lines.size(); };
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
        if (ends())
            return fail(separatorLine, "the " + name + " block ends without an empty line after the group " +
                                           quoted(group->text));
        if (items != group->number) {
            return fail(groupLine.number, "the group " + quoted(group->text) + " says " +
                                              std::to_string(group->number) + " items, " + std::to_string(items) +
                                              " follow");
        }
        if (++next >= lines.size())
            return fail(separatorLine, "the " + name + " block ends without its closing empty line");
    }
    if (ends())
        return fail(separatorLine, "the " + name + " block is empty: it needs an empty line before the \">\"");
    return block;
}

std::optional<TextProblem> compare(const Block &english, const Block &custom)
{
    const std::size_t common = std::min(english.records.size(), custom.records.size());
    for (std::size_t i = 0; i < common; ++i) {
        const Record &e = english.records[i];
        const Record &c = custom.records[i];
        const std::string there = " (line " + std::to_string(e.line) + ")";
        if (e.group != c.group) {
            return TextProblem{c.line, std::string(c.group ? "a group" : "an item") + " where the English block has " +
                                           (e.group ? "a group" : "an item") + there};
        }
        if (e.number != c.number) {
            return TextProblem{c.line, e.group ? "the group " + quoted(c.text) + " has " + std::to_string(c.number) +
                                                     " items, in the English block " + std::to_string(e.number) + there
                                               : "maximum length " + std::to_string(c.number) +
                                                     ", in the English block " + std::to_string(e.number) + there};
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

    const auto englishLines = takeLines(reader, lineNumber);
    if (!englishLines)
        return TextProblem{0, "no line with \">\" ends the English block"};
    const Block english = parse(*englishLines, lineNumber, "English");
    if (english.problem)
        return english.problem;

    const auto customLines = takeLines(reader, lineNumber);
    if (!customLines)
        return TextProblem{0, "no line with \">\" ends the custom block"};
    const Block custom = parse(*customLines, lineNumber, "custom");
    // The reader compares the blocks record by record as it goes, so a difference comes
    // before a fault further down the custom block.
    if (auto difference = compare(english, custom))
        return difference;
    if (custom.problem)
        return custom.problem;
    if (english.records.size() != custom.records.size()) {
        return TextProblem{0, "the custom block has " + std::to_string(custom.records.size()) +
                                  " records, the English block " + std::to_string(english.records.size())};
    }
    while (const auto line = reader.next()) {
        if (!isBlank(*line))
            return std::nullopt;
    }
    return TextProblem{0, "no revision line after the second block"};
}

QString describeTextProblem(const QString &source, const TextProblem &problem)
{
    return describeProblemAt(source, problem.line,
                             QString::fromLatin1(problem.reason.data(), static_cast<qsizetype>(problem.reason.size())));
}

QString describeProblemAt(const QString &source, std::size_t line, const QString &reason)
{
    if (line == 0)
        return QStringLiteral("%1: %2").arg(source, reason);
    return QStringLiteral("%1, line %2: %3").arg(source).arg(line).arg(reason);
}

QString describeTextProblemForTools(const QString &source, const TextProblem &problem)
{
    const QString reason = QString::fromLatin1(problem.reason.data(), static_cast<qsizetype>(problem.reason.size()));
    if (problem.line == 0)
        return QStringLiteral("%1: %2").arg(source, reason);
    return QStringLiteral("%1:%2: %3").arg(source).arg(problem.line).arg(reason);
}
