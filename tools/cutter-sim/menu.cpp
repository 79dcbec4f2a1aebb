/*
 * Reads and writes the block form of a cutter language. Outgoing text is built by blockLine and
 * languageBlock from a CutterMenu; incoming bytes are cut at CR LF by splitCrLf, and each line is
 * read by parseBlockLine. From there the lines either become a new menu through parseBlock or are
 * checked line by line against a held menu through readWrittenBlock. Every error names the line
 * and shows its bytes through printable, cut at 200 bytes.
 */
#include "menu.h"

#include <algorithm>
#include <cstdio>

#include "log.h"

namespace {

constexpr std::string_view kCrLf = "\r\n";
// No count or length of a cutter's menu needs more digits.
constexpr std::size_t kMostDigits = 6;

std::string shown(std::string_view text)
{
    return printable(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())), 200);
}

// Indexes start at 0, but the line numbers in errors start at 1.
std::string lineAt(std::size_t index)
{
    return "line " + std::to_string(index + 1);
}

// An item with an empty English text is named by its position counted from 1.
std::string describeItem(const CutterGroup &group, std::size_t item)
{
    const std::string &english = group.items[item].english;
    const std::string which = english.empty() ? std::to_string(item + 1) : shown(english);
    return "item " + which + " of group " + shown(group.name);
}

// Why the cutter cannot take `text` for `item`, if it cannot.
std::optional<std::string> textFault(std::string_view text, const CutterItem &item)
{
    // The length is checked before the content, so an over-long text with a ">" is reported as too
    // long.
    if (text.size() > static_cast<std::size_t>(item.maxLength))
        return "has " + std::to_string(text.size()) + " bytes, more than its maximum length " +
               std::to_string(item.maxLength);
    return unsendableText(text);
}

const std::string kLineForm = "(a number right-aligned in three places, a space, a quoted text)";

} // namespace

// ">" is checked before control bytes, and only the first control byte is reported; bytes from
// 0x7F up pass.
std::optional<std::string> unsendableText(std::string_view text)
{
    if (text.find('>') != std::string_view::npos)
        return "holds \">\", which ends a block";
    const auto control = std::find_if(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20;
    });
    if (control != text.end()) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(*control));
        return std::string("holds the control byte ") + hex;
    }
    return std::nullopt;
}

int itemCount(const CutterMenu &menu)
{
    int count = 0;
    for (const CutterGroup &group : menu)
        count += static_cast<int>(group.items.size());
    return count;
}

// %3d pads to three places and wider numbers simply take more, so 7 and "Cut" give "  7 \"Cut\""
// followed by CR LF. The head buffer holds any int.
std::string blockLine(int number, std::string_view text)
{
    char head[16];
    std::snprintf(head, sizeof head, "%3d \"", number);
    std::string line(head);
    line.append(text).append("\"").append(kCrLf);
    return line;
}

// The CR LF added before a later group follows the previous line's own CR LF, which makes the
// empty line between groups. Item lines carry maxLength in both languages, so the two blocks
// differ only in their texts.
std::string languageBlock(const CutterMenu &menu, Language language)
{
    std::string out;
    for (std::size_t g = 0; g < menu.size(); ++g) {
        if (g > 0)
            out.append(kCrLf);
        out += blockLine(static_cast<int>(menu[g].items.size()), menu[g].name);
        for (const CutterItem &item : menu[g].items)
            out += blockLine(item.maxLength,
                             language == Language::English ? item.english : item.custom);
    }
    return out;
}

// The number must sit right-aligned in three places: "  7 \"ab\"" gives 7 and "ab", but "7 \"ab\""
// and "007 \"ab\"" fail. Six digits at most keep the value within an int.
std::optional<BlockLine> parseBlockLine(std::string_view line)
{
    std::size_t at = line.find_first_not_of(' ');
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::size_t digitsStart = at;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9')
        ++at;
    const std::string_view digits = line.substr(digitsStart, at - digitsStart);
    if (digits.empty() || digits.size() > kMostDigits || (digits.size() > 1 && digits[0] == '0'))
        return std::nullopt;
    // Right-aligned in three places: the spaces before the number fill up to three.
    if (digitsStart != (digits.size() >= 3 ? 0 : 3 - digits.size()))
        return std::nullopt;
    const std::string_view rest = line.substr(at);
    // At least three bytes leave room for the space and two distinct quotes. The text runs to the
    // last byte, so quotes inside it are kept as they are.
    if (rest.size() < 3 || rest[0] != ' ' || rest[1] != '"' || rest.back() != '"')
        return std::nullopt;
    BlockLine parsed;
    for (const char digit : digits)
        parsed.number = parsed.number * 10 + (digit - '0');
    parsed.text = rest.substr(2, rest.size() - 3);
    return parsed;
}

// The lines are views into bytes, which must outlive them. On the first lone CR or LF the lines
// read so far are kept along with the error. Empty input gives no lines and no error.
SplitLines splitCrLf(std::string_view bytes)
{
    SplitLines split;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            split.lines.push_back(bytes.substr(start, i - start));
            // Skips the LF, so the next line starts right after it.
            start = ++i + 1;
        } else if (bytes[i] == '\r' || bytes[i] == '\n') {
            split.error = lineAt(split.lines.size()) + ": a " +
                          (bytes[i] == '\r' ? "CR without LF" : "LF without CR") +
                          " after " + shown(bytes.substr(start, i - start)) +
                          "; every line ends with CR LF";
            return split;
        }
    }
    if (start < bytes.size())
        split.error = lineAt(split.lines.size()) + ": " + shown(bytes.substr(start)) +
                      " has no CR LF at its end";
    return split;
}

// Groups must be separated by exactly one empty line. Each item line's number becomes maxLength
// and its text goes into english. On any failure the menu is cleared, so a caller gets either a
// whole menu or an error. firstLine is the number given to lines[0].
ParsedBlock parseBlock(std::span<const std::string_view> lines, int firstLine)
{
    ParsedBlock parsed;
    const auto where = [&](std::size_t k) {
        return "line " + std::to_string(firstLine + static_cast<int>(k));
    };
    const auto fail = [&](std::string error) {
        parsed.error = std::move(error);
        parsed.menu.clear();
        return parsed;
    };
    if (lines.empty())
        return fail(where(0) + ": the block is empty");
    std::size_t k = 0;
    while (k < lines.size()) {
        if (!parsed.menu.empty()) {
            if (!lines[k].empty())
                return fail(where(k) + ": " + shown(lines[k]) +
                            " where an empty line must come before the next group line");
            // An empty line after a group must be followed by a group line.
            if (++k == lines.size())
                return fail(where(k - 1) + ": an empty line ends the block, no group follows it");
        }
        const auto group = parseBlockLine(lines[k]);
        if (!group)
            return fail(where(k) + ": " + shown(lines[k]) + " is no group line " + kLineForm);
        CutterGroup &added = parsed.menu.emplace_back();
        added.name = std::string(group->text);
        ++k;
        // A group line with the number 0 takes no item lines, so the next line must be empty or
        // the block must end.
        for (int n = 0; n < group->number; ++n, ++k) {
            if (k == lines.size() || lines[k].empty())
                return fail(where(k) + ": group " + shown(added.name) + " has " +
                            std::to_string(group->number) + " items, but its item lines end after " +
                            std::to_string(n));
            const auto item = parseBlockLine(lines[k]);
            if (!item)
                return fail(where(k) + ": " + shown(lines[k]) + " is no item line " + kLineForm);
            added.items.push_back(CutterItem{item->number, std::string(item->text), {}});
        }
    }
    return parsed;
}

// Walks the lines in step with the menu. Each group line must match the held name and item count,
// and each item line the held maxLength, with a text that fits and can be sent. The texts are
// collected in menu order. On any failure the texts are cleared, so the caller never gets part of
// a block.
WrittenTexts readWrittenBlock(const CutterMenu &menu, std::string_view bytes)
{
    WrittenTexts written;
    const auto fail = [&](std::string error) {
        written.error = std::move(error);
        written.texts.clear();
        return written;
    };
    if (bytes.empty())
        return fail("no block lines came");
    const SplitLines split = splitCrLf(bytes);
    if (!split.error.empty())
        return fail(split.error);
    const std::vector<std::string_view> &lines = split.lines;
    std::size_t k = 0;
    const auto endsBefore = [&](const std::string &what) {
        return "the block ends after " + lineAt(k - 1) + ", before " + what;
    };

    for (std::size_t g = 0; g < menu.size(); ++g) {
        const CutterGroup &group = menu[g];
        const std::string groupName = "group " + shown(group.name);
        if (g > 0) {
            if (k == lines.size())
                return fail(endsBefore("the empty line before " + groupName));
            if (!lines[k].empty())
                return fail(lineAt(k) + ": " + shown(lines[k]) +
                            " where the cutter expects the empty line before " + groupName);
            ++k;
        }
        if (k == lines.size())
            return fail(k == 0 ? std::string("no block lines came") : endsBefore(groupName));
        if (lines[k].empty())
            return fail(lineAt(k) + ": an empty line where the cutter expects " + groupName);
        const auto groupLine = parseBlockLine(lines[k]);
        if (!groupLine)
            return fail(lineAt(k) + ": " + shown(lines[k]) + " is no block line " + kLineForm);
        // Group names are compared byte for byte with the held names, which are the English ones.
        if (groupLine->text != group.name)
            return fail(lineAt(k) + ": group " + shown(groupLine->text) +
                        " is sent where the cutter has " + groupName);
        if (groupLine->number != static_cast<int>(group.items.size()))
            return fail(lineAt(k) + ": " + groupName + " is sent with " +
                        std::to_string(groupLine->number) + " items, the cutter's has " +
                        std::to_string(group.items.size()));
        ++k;
        for (std::size_t i = 0; i < group.items.size(); ++i, ++k) {
            const CutterItem &item = group.items[i];
            if (k == lines.size())
                return fail(endsBefore(describeItem(group, i)));
            if (lines[k].empty())
                return fail(lineAt(k) + ": an empty line where the cutter expects " +
                            describeItem(group, i));
            const auto itemLine = parseBlockLine(lines[k]);
            if (!itemLine)
                return fail(lineAt(k) + ": " + shown(lines[k]) + " is no block line " + kLineForm);
            const std::string theText = "the text " + shown(itemLine->text) + " for " +
                                        describeItem(group, i);
            // The maximum length must match exactly; only after that is the text checked against
            // it.
            if (itemLine->number != item.maxLength)
                return fail(lineAt(k) + ": " + theText + " is sent with maximum length " +
                            std::to_string(itemLine->number) + ", the cutter's is " +
                            std::to_string(item.maxLength));
            if (const auto fault = textFault(itemLine->text, item))
                return fail(lineAt(k) + ": " + theText + " " + *fault);
            written.texts.emplace_back(itemLine->text);
        }
    }
    // Lines left over after the last item are refused, including a trailing empty line.
    if (k < lines.size())
        return fail(lineAt(k) + ": " + shown(lines[k]) + " follows the cutter's last item");
    return written;
}
