/*
 * Reads and writes a custom menu file: CR LF lines holding an English block, two empty lines and a
 * ">" line, then a custom block ended the same way, then one revision line beginning with "MD".
 * Reading finds both block spans, parses each with parseBlock, and joins the custom texts into the
 * English menu, which then holds both languages. Shape mismatches and texts that cannot be sent
 * refuse the file, while over-long texts are cut and noted. Writing puts languageBlock output
 * between the same separators.
 */
#include "menu_file.h"

#include <algorithm>

#include <QFile>
#include <QSaveFile>

#include "log.h"

namespace {

// The block end and separator of a custom menu file: two empty lines, then ">".
constexpr std::string_view kBlockEnd = "\r\n\r\n>\r\n";
// No cutter's menus come near this; a bigger file is no custom menu file.
constexpr qint64 kLargestFile = 16 << 20;

std::string shown(std::string_view text)
{
    return printable(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())), 200);
}

struct BlockSpan {
    // The block's own lines stop two before end, ahead of the two empty lines.
    std::size_t begin = 0;  // index of its first line
    std::size_t end = 0;    // index of its ">" line
};

// The block that starts at line index `begin` and ends before the next ">" line, with the
// two empty lines before it; an error when there is no such block.
std::optional<BlockSpan> findBlock(const std::vector<std::string_view> &lines, std::size_t begin,
                                   const char *which, std::string &error)
{
    // The first ">" line at or after begin closes the block.
    const auto separator = std::find(lines.begin() + static_cast<std::ptrdiff_t>(begin),
                                     lines.end(), std::string_view(">"));
    if (separator == lines.end()) {
        error = "no line \">\" ends the " + std::string(which) + " block";
        return std::nullopt;
    }
    const auto end = static_cast<std::size_t>(separator - lines.begin());
    // At least one block line must come before the two empty lines: with begin 0, a ">" at index 2
    // leaves only the empty lines and is refused.
    if (end < begin + 3 || !lines[end - 1].empty() || !lines[end - 2].empty()) {
        error = "line " + std::to_string(end + 1) + ": the " + which +
                " block must end with two empty lines before its \">\"";
        return std::nullopt;
    }
    return BlockSpan{begin, end};
}

CutterMenu parseSpan(const std::vector<std::string_view> &lines, const BlockSpan &span,
                     std::string &error)
{
    // The length leaves out the two empty lines: with begin 0 and end 5, the block is indexes 0 to
    // 2.
    const std::span<const std::string_view> blockLines(lines.data() + span.begin,
                                                       span.end - 2 - span.begin);
    // Adding 1 makes errors count file lines from 1.
    ParsedBlock parsed = parseBlock(blockLines, static_cast<int>(span.begin) + 1);
    error = parsed.error;
    return std::move(parsed.menu);
}

// Joins the custom block's texts to the English block; an error when their shapes differ.
std::string join(CutterMenu &english, const CutterMenu &custom, std::vector<std::string> &notes)
{
    if (english.size() != custom.size())
        return "the English block has " + std::to_string(english.size()) +
               " groups, the custom block " + std::to_string(custom.size());
    bool renamed = false;
    for (std::size_t g = 0; g < english.size(); ++g) {
        CutterGroup &group = english[g];
        const CutterGroup &theirs = custom[g];
        // Differing group names are only noted; the English names stay.
        renamed |= theirs.name != group.name;
        const std::string groupName = "group " + std::to_string(g + 1) + " (" + shown(group.name) + ")";
        if (theirs.items.size() != group.items.size())
            return groupName + " has " + std::to_string(group.items.size()) +
                   " items in the English block, " + std::to_string(theirs.items.size()) +
                   " in the custom block";
        for (std::size_t i = 0; i < group.items.size(); ++i) {
            CutterItem &item = group.items[i];
            const std::string itemName = "item " + std::to_string(i + 1) + " of " + groupName;
            if (theirs.items[i].maxLength != item.maxLength)
                return itemName + " has the maximum length " + std::to_string(item.maxLength) +
                       " in the English block, " + std::to_string(theirs.items[i].maxLength) +
                       " in the custom block";
            // parseBlock puts every text in english, so the custom menu's text is read from there.
            item.custom = theirs.items[i].english;  // the parsed text sits in the English place
            for (auto [text, language] : {std::pair{&item.english, "English"},
                                          std::pair{&item.custom, "custom"}}) {
                if (const auto fault = unsendableText(*text))
                    return "the " + std::string(language) + " text " + shown(*text) + " of " +
                           itemName + " " + *fault;
                // A negative maximum length counts as 0, so the text is cut to nothing.
                const auto most = static_cast<std::size_t>(std::max(item.maxLength, 0));
                if (text->size() > most) {
                    notes.push_back("the " + std::string(language) + " text " + shown(*text) +
                                    " of " + itemName + " is cut to its maximum length " +
                                    std::to_string(most));
                    text->resize(most);
                }
            }
        }
    }
    if (renamed)
        notes.emplace_back("the custom block's group names differ from the English ones; the "
                           "cutter has one set of group names and keeps the English ones");
    return {};
}

} // namespace

MenuFileRead readMenuFile(const QString &path)
{
    MenuFileRead read;
    const std::string name = QFile::encodeName(path).toStdString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.failure = MenuFileRead::Failure::Unreadable;
        read.error = "cannot read " + name + ": " + file.errorString().toLocal8Bit().toStdString();
        return read;
    }
    // Reading one byte past the limit is enough to tell an oversized file without reading all of
    // it; 16 << 20 is 16777216 bytes.
    const QByteArray bytes = file.read(kLargestFile + 1);
    const auto invalid = [&](const std::string &why) {
        read.failure = MenuFileRead::Failure::Invalid;
        read.error = name + ": " + why;
        return read;
    };
    if (bytes.size() > kLargestFile)
        return invalid("the file is larger than " + std::to_string(kLargestFile) +
                       " bytes, no custom menu file is");

    const SplitLines split =
        splitCrLf(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!split.error.empty())
        return invalid(split.error);
    const std::vector<std::string_view> &lines = split.lines;
    std::string error;
    const auto englishSpan = findBlock(lines, 0, "English", error);
    if (!englishSpan)
        return invalid(error);
    // The custom block's search starts on the line after the English block's ">".
    const auto customSpan = findBlock(lines, englishSpan->end + 1, "custom", error);
    if (!customSpan)
        return invalid(error);
    const std::size_t revision = customSpan->end + 1;
    // The revision line must be the file's last line and come right after the custom block's ">".
    if (revision >= lines.size() || !lines[revision].starts_with("MD"))
        return invalid("line " + std::to_string(revision + 1) +
                       ": the revision line (\"MD\" and the revision) is missing after the "
                       "custom block");
    if (revision + 1 < lines.size())
        return invalid("line " + std::to_string(revision + 2) + ": " +
                       shown(lines[revision + 1]) + " follows the revision line");

    // The English block is parsed first, so its errors are reported before the custom block's.
    CutterMenu english = parseSpan(lines, *englishSpan, error);
    if (!error.empty())
        return invalid(error);
    const CutterMenu custom = parseSpan(lines, *customSpan, error);
    if (!error.empty())
        return invalid(error);
    error = join(english, custom, read.notes);
    if (!error.empty())
        return invalid(error);
    read.menu = std::move(english);
    return read;
}

// Each block ends with its last line's CR LF, and kBlockEnd then adds the two empty lines and ">",
// which is exactly the shape readMenuFile looks for.
std::string composeMenuFile(const CutterMenu &menu, std::string_view revisionLine)
{
    std::string out = languageBlock(menu, Language::English);
    out.append(kBlockEnd);
    out += languageBlock(menu, Language::Custom);
    out.append(kBlockEnd).append(revisionLine).append("\r\n");
    return out;
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed open, a
// short write or a failed commit leaves the old file in place. Returns nullopt on success.
std::optional<std::string> saveMenuFile(const CutterMenu &menu, std::string_view revisionLine,
                                        const QString &path)
{
    const std::string bytes = composeMenuFile(menu, revisionLine);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        return "cannot save " + QFile::encodeName(path).toStdString() + ": " +
               file.errorString().toLocal8Bit().toStdString();
    }
    return std::nullopt;
}
