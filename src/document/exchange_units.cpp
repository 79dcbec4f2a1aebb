/*
 * Turns the document's items into translation units named "g<group>.i<item>", maps such ids back
 * to nodes, and gives export and import of XLIFF and PO files their checks and text helpers.
 * exchangeItems and nodeOfUnitId both rest on Document's layout: a group's items follow its node
 * directly, so an item's node is its group's node plus its 1-based item number. The XML escapers
 * pass control bytes through unchanged; findUnexportableText is what reports them.
 * appendExportedTextNote writes the note that exportedTextOfNote reads back, and findInvalidUtf8
 * with lineOfOffset places a bad byte of a read file on its line.
 */
#include "exchange_units.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <cstdio>

#include <QCoreApplication>
#include <QRegularExpression>

#include "text_lines.h"

// Example: a second group at node 5 with three items gives ids g2.i1 to g2.i3 on nodes 6, 7 and 8.
// The item pointers point into `document`, so the list is valid only while the document lives
// unchanged.
std::vector<ExchangeItem> exchangeItems(const Document &document)
{
    std::vector<ExchangeItem> items;
    items.reserve(static_cast<std::size_t>(document.itemCount()));
    for (int group = 0; group < document.groupCount(); ++group) {
        const int groupNode = document.groupNode(group);
        const std::string_view name = document.groupAt(groupNode)->name();
        const int count = document.itemsInGroup(group);
        for (int item = 1; item <= count; ++item)
            items.push_back({unitId(group + 1, item), groupNode + item, name, document.itemAt(groupNode + item)});
    }
    return items;
}

std::string unitId(int group, int item)
{
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "literal" + string.
    std::string id(1, 'g');
    id += std::to_string(group);
    id += ".i";
    id += std::to_string(item);
    return id;
}

std::string quotedText(std::string_view text)
{
    std::string quoted(1, '"');
    quoted += text;
    quoted += '"';
    return quoted;
}

namespace {

// The decimal number at the front of `text` (no sign, no leading zero), which it consumes.
std::optional<int> takeNumber(std::string_view &text)
{
    // Digits only: from_chars would also take a sign.
    if (text.empty() || text.front() < '1' || text.front() > '9')
        return std::nullopt;
    int number = 0;
    // A number too large for int makes from_chars report result_out_of_range, so such an id is
    // refused rather than wrapped.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end == text.data())
        return std::nullopt;
    // Only the digits are consumed, so the caller goes on with the text that follows them.
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

} // namespace

std::optional<UnitNumbers> parseUnitId(std::string_view id)
{
    // Traced for "g3.i7": the 'g' is dropped, 3 is taken, ".i" is dropped, 7 is taken and nothing
    // is left. "g03.i7", "g3.i-7" and "g3.i7x" all fail.
    if (!id.starts_with('g'))
        return std::nullopt;
    id.remove_prefix(1);
    const auto group = takeNumber(id);
    if (!group || !id.starts_with(".i"))
        return std::nullopt;
    id.remove_prefix(2);
    const auto item = takeNumber(id);
    if (!item || !id.empty())
        return std::nullopt;
    return UnitNumbers{*group, *item};
}

std::optional<int> nodeOfUnitId(const Document &document, std::string_view id)
{
    const auto numbers = parseUnitId(id);
    // Both numbers are at least 1 (takeNumber refuses a leading zero), so once the group passes
    // its bound, group - 1 is a valid index for itemsInGroup; the || order keeps an out-of-range
    // group from reaching it.
    if (!numbers || numbers->group > document.groupCount() || numbers->item > document.itemsInGroup(numbers->group - 1))
        return std::nullopt;
    return document.groupNode(numbers->group - 1) + numbers->item;
}

QString findUnexportableText(const Document &document)
{
    // Tab, CR and LF are below 0x20 too, so they count as control bytes here.
    const auto controlByte = [](std::string_view text) -> std::optional<unsigned char> {
        for (const char c : text) {
            if (static_cast<unsigned char>(c) < 0x20)
                return static_cast<unsigned char>(c);
        }
        return std::nullopt;
    };
    const auto hex = [](unsigned char byte) {
        char text[8];
        // One byte always prints as four characters, e.g. "0x09", well within the buffer.
        std::snprintf(text, sizeof text, "0x%02X", byte);
        return QString::fromLatin1(text);
    };
    // `text` names the place as %1 and the byte as %2.
    const auto describe = [&hex](const QString &text, const std::string &where, unsigned char byte) {
        return text.arg(QString::fromStdString(where), hex(byte));
    };
    // The revision line is checked first, then each group name, then each item's two texts in
    // document order; only the first control byte found is reported.
    if (const auto byte = controlByte(document.rootText())) {
        return QCoreApplication::translate(
                   "ExchangeFile", "header: the revision line holds the control byte %1, which the file cannot carry")
            .arg(hex(*byte));
    }
    for (int group = 0; group < document.groupCount(); ++group) {
        const std::string_view name = document.groupAt(document.groupNode(group))->name();
        if (const auto byte = controlByte(name)) {
            return describe(QCoreApplication::translate(
                                "ExchangeFile", "%1: the group's name holds the control byte %2, which the file "
                                                "cannot carry"),
                            std::string(1, 'g') += std::to_string(group + 1), *byte);
        }
    }
    for (const ExchangeItem &each : exchangeItems(document)) {
        if (const auto byte = controlByte(each.item->englishText())) {
            return describe(QCoreApplication::translate(
                                "ExchangeFile", "%1: the English text holds the control byte %2, which the file "
                                                "cannot carry"),
                            each.id, *byte);
        }
        if (const auto byte = controlByte(each.item->textToSend())) {
            return describe(QCoreApplication::translate("ExchangeFile",
                                                        "%1: the translation holds the control byte %2, which the file "
                                                        "cannot carry"),
                            each.id, *byte);
        }
    }
    return {};
}

bool isLanguageTag(const QString &tag)
{
    // Static, so it is compiled once. A region is two letters or three digits; a variant is five
    // to eight letters or digits, or a digit and three more. Extensions and private-use parts
    // ("x-…") do not match, nor "en_US".
    static const QRegularExpression pattern(QStringLiteral(
        "^[A-Za-z]{2,3}(-[A-Za-z]{4})?(-([A-Za-z]{2}|[0-9]{3}))?(-([A-Za-z0-9]{5,8}|[0-9][A-Za-z0-9]{3}))*$"));
    return pattern.match(tag).hasMatch();
}

std::string_view groupOfComment(std::string_view comment)
{
    static constexpr std::string_view kGroup = "Group: ";
    static constexpr std::string_view kLimit = ". At most ";
    comment = trimBlanks(comment);
    const std::size_t limit = comment.rfind(kLimit);
    // Example: "Group: Tool. At most 16 bytes" gives "Tool". rfind takes the last ". At most ", so
    // a name holding that phrase keeps it; the size test refuses a match that overlaps the "Group:
    // " prefix.
    if (!comment.starts_with(kGroup) || limit == std::string_view::npos || limit < kGroup.size())
        return {};
    return comment.substr(kGroup.size(), limit - kGroup.size());
}

void appendXmlEscapedUtf8(std::string &out, std::string_view utf8)
{
    // Byte by byte is enough for UTF-8: the five reserved characters are ASCII and never occur
    // inside a multi-byte sequence.
    for (const char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
}

void appendXmlEscaped(std::string &out, std::string_view menuText, const DisplayCharset &charset)
{
    std::string utf8;
    // The menu text is in the display's characters, so it is turned into UTF-8 before it is
    // escaped.
    charset.appendUtf8(utf8, menuText);
    appendXmlEscapedUtf8(out, utf8);
}

namespace {
constexpr std::string_view kExportedTextMark = "Text at export: \"";
} // namespace

void appendExportedTextNote(std::string &out, std::string_view menuText, const DisplayCharset &charset)
{
    std::string utf8;
    charset.appendUtf8(utf8, menuText);
    out += kExportedTextMark;
    // Example: the text a"b is written as Text at export: "a\"b".
    for (const char c : utf8) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
}

std::optional<std::string> exportedTextOfNote(std::string_view note)
{
    // A mark with no closing quote is passed over and the search goes on from the byte after it,
    // so a later complete note is still found.
    for (std::size_t at = note.find(kExportedTextMark); at != std::string_view::npos;
         at = note.find(kExportedTextMark, at + 1)) {
        std::string text;
        for (std::size_t i = at + kExportedTextMark.size(); i < note.size(); ++i) {
            if (note[i] == '"')
                return text;
            // A backslash is dropped and the next byte taken as it is; a backslash at the very end
            // leaves the note unclosed.
            if (note[i] == '\\' && ++i == note.size())
                break;
            text += note[i];
        }
    }
    return std::nullopt;
}

std::string displayCharactersName(const DisplayCharset &charset)
{
    QString name = charset.name();
    for (QChar &c : name) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QChar::ReplacementCharacter;
    }
    return name.toStdString();
}

namespace {

// The length of the UTF-8 sequence at the front of `text`, 0 when it is not one: overlong
// forms, surrogates and code points above U+10FFFF are not UTF-8 either.
std::size_t utf8SequenceLength(std::string_view text)
{
    // The caller only passes non-empty text, since byte(0) is read unchecked.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // These bounds on the second byte refuse overlong E0 and F0 forms, surrogates (ED A0 to ED
        // BF) and code points above U+10FFFF (F4 90 and up). Example: ED A0 80 has 0xA0 above 0x9F
        // and gives 0.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size test comes first, so a sequence cut off by the end of the text gives 0 instead of
    // reading past it.
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

std::optional<TextProblem> findInvalidUtf8(std::string_view data)
{
    std::size_t i = 0;
    while (i < data.size()) {
        // ASCII runs are most of any file: eight bytes at a time.
        std::uint64_t word = 0;
        // memcpy reads the eight bytes without alignment concerns; the mask picks the high bit of
        // each, so zero means all eight are ASCII.
        while (i + sizeof word <= data.size() && (std::memcpy(&word, data.data() + i, sizeof word),
                                                  (word & 0x8080808080808080ULL) == 0))
            i += sizeof word;
        // The bytes left after the last full word, or the ASCII bytes before a non-ASCII one, are
        // passed one at a time.
        while (i < data.size() && static_cast<unsigned char>(data[i]) < 0x80)
            ++i;
        if (i == data.size())
            break;
        const std::size_t length = utf8SequenceLength(data.substr(i));
        if (length == 0)
            return TextProblem{lineOfOffset(data, i),
                               QCoreApplication::translate("ExchangeFile", "not UTF-8 at byte %1")
                                   .arg(static_cast<qulonglong>(i + 1))
                                   .toStdString()};
        i += length;
    }
    return std::nullopt;
}

std::size_t lineOfOffset(std::string_view data, std::size_t offset)
{
    std::size_t line = 1;
    const std::size_t end = std::min(offset, data.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (data[i] == '\n' || (data[i] == '\r' && (i + 1 == data.size() || data[i + 1] != '\n')))
            ++line;
    }
    return line;
}
