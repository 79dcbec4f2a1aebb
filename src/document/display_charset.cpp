#include "display_charset.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QFileInfo>

#include "file_io.h"

namespace {

// The stand-ins of bytes without a character: U+F700 + byte, in the private-use area.
constexpr char32_t kStandInBase = 0xF700;
// A table names at most 128 bytes; a file far larger than that is no table.
constexpr qint64 kLargestTableFile = 1024 * 1024;

const char *const kWesternName = QT_TRANSLATE_NOOP("DisplayCharset", "Western (ISO 8859-1)");
const char *const kJapaneseName = QT_TRANSLATE_NOOP("DisplayCharset", "Japanese LCD (HD44780 A00)");

QString hexByte(unsigned char byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return QString::fromLatin1(text);
}

QString codePoint(char32_t character)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
    return QString::fromLatin1(text);
}

// "U+30AB (ｶ)", or "U+0085" alone for a character that cannot be seen.
QString namedCharacter(char32_t character)
{
    const QString shown = describeCharacter(character);
    const QString number = codePoint(character);
    return shown == number ? number : QStringLiteral("%1 (%2)").arg(number, shown);
}

void appendUtf8Of(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::array<char32_t, 256> westernTable()
{
    std::array<char32_t, 256> table{};
    for (char32_t byte = 0x20; byte < 0x100; ++byte)
        table[byte] = byte;
    return table;
}

// Bytes 32..126 are ASCII on every display we know, and the cutter's own font keeps them so;
// the ROM's yen sign at 0x5C and arrow at 0x7E give way to the backslash and the tilde.
// 0xA1..0xDF are the katakana and punctuation of JIS X 0201, in its order. 0x7F and 0xE0..0xFF
// are read off the table of ROM code A00 in Hitachi's HD44780U (LCD-II) data sheet (the
// character table "Correspondence between Character Codes and Character Patterns (ROM Code:
// A00)"). The ROM leaves 0x80..0x9F and 0xA0 blank, and 0xFE is a blank cell as well.
//
// Some cells are left without a character so that the table stays one to one and nobody types
// a look-alike: 0xE7, 0xEA, 0xF0, 0xF1 and 0xF9 are g, j, p, q and y again, drawn with their
// descenders below the line on displays of ten-row characters; Unicode has no letters of their
// own for that, and ASCII already has g, j, p, q and y at 0x67 and the like. 0xE9 (a raised
// "-1") and 0xF8 (x with a bar above) are two characters each in Unicode, while one byte is one
// character on the display. All of them still show, and survive, as their stand-ins.
std::array<char32_t, 256> hd44780A00Table()
{
    std::array<char32_t, 256> table{};
    for (char32_t byte = 0x20; byte < 0x7F; ++byte)
        table[byte] = byte;
    table[0x7F] = U'\u2190';  // ←
    for (char32_t byte = 0xA1; byte <= 0xDF; ++byte)
        table[byte] = 0xFF61 + (byte - 0xA1);
    static constexpr std::pair<unsigned char, char32_t> kSymbols[] = {
        {0xE0, U'\u03B1'},  // α
        {0xE1, U'\u00E4'},  // ä
        {0xE2, U'\u03B2'},  // β
        {0xE3, U'\u03B5'},  // ε
        {0xE4, U'\u03BC'},  // μ
        {0xE5, U'\u03C3'},  // σ
        {0xE6, U'\u03C1'},  // ρ
        {0xE8, U'\u221A'},  // √
        {0xEB, U'\u02E3'},  // ˣ, a raised x
        {0xEC, U'\u00A2'},  // ¢
        {0xED, U'\u00A3'},  // £
        {0xEE, U'\u00F1'},  // ñ
        {0xEF, U'\u00F6'},  // ö
        {0xF2, U'\u03B8'},  // θ
        {0xF3, U'\u221E'},  // ∞
        {0xF4, U'\u03A9'},  // Ω
        {0xF5, U'\u00FC'},  // ü
        {0xF6, U'\u03A3'},  // Σ
        {0xF7, U'\u03C0'},  // π
        {0xFA, U'\u5343'},  // 千
        {0xFB, U'\u4E07'},  // 万
        {0xFC, U'\u5186'},  // 円
        {0xFD, U'\u00F7'},  // ÷
        {0xFF, U'\u2588'},  // █
    };
    for (const auto &[byte, character] : kSymbols)
        table[byte] = character;
    return table;
}

// Code points that no table may give a byte: controls, surrogates, what lies beyond Unicode,
// and the stand-ins.
std::optional<QString> unusableCharacter(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return QCoreApplication::translate("DisplayCharset", "%1 is a control character").arg(codePoint(c));
    // Noncharacters too: XML refuses U+FFFE and U+FFFF, and no display draws any of them.
    const bool noncharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF || noncharacter)
        return QCoreApplication::translate("DisplayCharset", "%1 is not a character").arg(codePoint(c));
    if (c >= kStandInBase && c <= kStandInBase + 0xFF)
        return QCoreApplication::translate("DisplayCharset",
                                           "%1 is kept for the bytes a display shows no character for")
            .arg(codePoint(c));
    return std::nullopt;
}

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<std::uint32_t> hexNumber(std::string_view digits, std::size_t most)
{
    if (digits.empty() || digits.size() > most)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

struct Mapping {
    std::size_t line = 0;
    unsigned char byte = 0;
    char32_t character = 0;
};

// One line's mapping ("0xB6 U+30AB"), or why it is none.
std::optional<Mapping> parseMapping(std::string_view line, QString &reason)
{
    const std::size_t blank = line.find_first_of(" \t");
    const std::string_view first = line.substr(0, blank);
    const std::string_view second = blank == std::string_view::npos ? std::string_view{} : trimmed(line.substr(blank));
    const bool isByte = first.size() > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X');
    // "U+" and at least four digits, as code points are written.
    const bool isCharacter = second.size() >= 6 && (second[0] == 'U' || second[0] == 'u') && second[1] == '+';
    const std::optional<std::uint32_t> byte = isByte ? hexNumber(first.substr(2), 2) : std::nullopt;
    const std::optional<std::uint32_t> character = isCharacter ? hexNumber(second.substr(2), 6) : std::nullopt;
    if (!byte || !character) {
        reason =
            QCoreApplication::translate("DisplayCharset", "expected a byte and its character, as in \"0xB6 U+30AB\"");
        return std::nullopt;
    }
    if (*byte < 0x80) {
        reason = QCoreApplication::translate("DisplayCharset",
                                             "byte %1 is below 0x80: bytes 0x00 to 0x7F are the same on every display")
                     .arg(hexByte(static_cast<unsigned char>(*byte)));
        return std::nullopt;
    }
    if (const auto unusable = unusableCharacter(*character)) {
        reason = *unusable;
        return std::nullopt;
    }
    return Mapping{0, static_cast<unsigned char>(*byte), static_cast<char32_t>(*character)};
}

} // namespace

DisplayCharset::DisplayCharset()
    : setting_(QStringLiteral("western"))
    , name_(QString::fromLatin1(kWesternName))
    , toUnicode_(westernTable())
{
}

DisplayCharset DisplayCharset::western()
{
    return DisplayCharset();
}

DisplayCharset DisplayCharset::hd44780A00()
{
    DisplayCharset charset;
    charset.setting_ = QStringLiteral("hd44780-a00");
    charset.name_ = QString::fromLatin1(kJapaneseName);
    charset.toUnicode_ = hd44780A00Table();
    return charset;
}

DisplayCharset::Loaded DisplayCharset::fromFile(const QString &path)
{
    const auto tooLarge = [&path] {
        return Loaded{std::nullopt,
                      QCoreApplication::translate("DisplayCharset",
                                                  "%1: larger than 1 MiB, too large for a table of characters")
                          .arg(path)};
    };
    const QFileInfo info(path);
    // Asked of the name first, so that a huge file is not read at all; what is read is
    // measured again, since the file may have grown since.
    if (info.isFile() && info.size() > kLargestTableFile)
        return tooLarge();
    const FileContents contents = readWholeFile(path);
    if (!contents.ok())
        return {std::nullopt, contents.error};
    if (contents.data.size() > kLargestTableFile)
        return tooLarge();
    Loaded loaded =
        fromText(std::string_view(contents.data.constData(), static_cast<std::size_t>(contents.data.size())), path);
    if (loaded.charset) {
        loaded.charset->setting_ = path;
        loaded.charset->name_ = info.fileName();
    }
    return loaded;
}

DisplayCharset::Loaded DisplayCharset::fromText(std::string_view text, const QString &source)
{
    const auto failed = [&source](std::size_t line, const QString &reason) {
        return Loaded{std::nullopt, QStringLiteral("%1:%2: %3").arg(source, QString::number(line), reason)};
    };
    std::vector<Mapping> mappings;
    std::array<std::size_t, 256> lineOfByte{};
    // Editors on Windows start a UTF-8 file with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::size_t number = 0;
    while (!text.empty() || number == 0) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        QString reason;
        auto mapping = parseMapping(line, reason);
        if (!mapping)
            return failed(number, reason);
        mapping->line = number;
        if (const std::size_t earlier = lineOfByte[mapping->byte]) {
            return failed(number, QCoreApplication::translate("DisplayCharset", "byte %1 is mapped already, on line %2")
                                      .arg(hexByte(mapping->byte), QString::number(earlier)));
        }
        for (const Mapping &other : mappings) {
            if (other.character == mapping->character) {
                return failed(number,
                              QCoreApplication::translate("DisplayCharset",
                                                          "%1 is mapped already, from byte %2 on line %3")
                                  .arg(namedCharacter(mapping->character), hexByte(other.byte),
                                       QString::number(other.line)));
            }
        }
        lineOfByte[mapping->byte] = number;
        mappings.push_back(*mapping);
    }
    DisplayCharset charset;
    charset.setting_.clear();
    charset.name_ = source;
    for (const Mapping &mapping : mappings) {
        for (unsigned byte = 0x20; byte < 0x100; ++byte) {
            if (lineOfByte[byte] == 0 && charset.toUnicode_[byte] == mapping.character) {
                return failed(mapping.line,
                              QCoreApplication::translate("DisplayCharset", "%1 is the character of byte %2, which "
                                                                            "keeps its Western character")
                                  .arg(namedCharacter(mapping.character), hexByte(static_cast<unsigned char>(byte))));
            }
        }
    }
    for (const Mapping &mapping : mappings)
        charset.toUnicode_[mapping.byte] = mapping.character;
    return {charset, {}};
}

DisplayCharset::Loaded DisplayCharset::fromSetting(const QString &setting)
{
    if (setting.isEmpty() || setting == QLatin1String("western"))
        return {western(), {}};
    if (setting == QLatin1String("hd44780-a00"))
        return {hd44780A00(), {}};
    return fromFile(setting);
}

std::optional<char32_t> DisplayCharset::characterOf(unsigned char byte) const
{
    const char32_t character = toUnicode_[byte];
    if (character == 0)
        return std::nullopt;
    return character;
}

std::optional<unsigned char> DisplayCharset::byteOf(char32_t character) const
{
    if (character < 0x20)
        return std::nullopt;
    // ASCII is the same on every display, and most of any text.
    if (character < 0x7F)
        return static_cast<unsigned char>(character);
    if (character >= kStandInBase + 0x20 && character <= kStandInBase + 0xFF) {
        const auto byte = static_cast<unsigned char>(character - kStandInBase);
        if (toUnicode_[byte] == 0)
            return byte;
        return std::nullopt;
    }
    for (unsigned byte = 0x7F; byte < 0x100; ++byte) {
        if (toUnicode_[byte] == character)
            return static_cast<unsigned char>(byte);
    }
    return std::nullopt;
}

// Bytes 0..31 have no character on any display and no stand-in either: no text may hold one,
// and where one slipped in it is shown as the control character it is (as the window always
// did) and refused on the way back, never turned into a byte of its own.
QString DisplayCharset::toUnicode(std::string_view bytes) const
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const char32_t character = byte < 0x20 ? byte : toUnicode_[byte] != 0 ? toUnicode_[byte] : kStandInBase + byte;
        if (character < 0x10000) {
            text.append(QChar(static_cast<char16_t>(character)));
        } else {
            text.append(QChar(QChar::highSurrogate(character)));
            text.append(QChar(QChar::lowSurrogate(character)));
        }
    }
    return text;
}

void DisplayCharset::appendUtf8(std::string &out, std::string_view bytes) const
{
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // ASCII, and a control byte as the control character it is, as toUnicode shows it.
        if (byte < 0x7F)
            out.push_back(c);
        else
            appendUtf8Of(out, toUnicode_[byte] != 0 ? toUnicode_[byte] : kStandInBase + byte);
    }
}

std::optional<std::string> DisplayCharset::fromUnicode(QStringView text, char32_t *missing) const
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t character = text[i].unicode();
        if (QChar::isHighSurrogate(character) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        const auto byte = byteOf(character);
        if (!byte) {
            if (missing)
                *missing = character;
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

QString describeCharacter(char32_t character)
{
    if (character > 0x10FFFF)
        return codePoint(character);
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
        return codePoint(character);
    default:
        return QString::fromUcs4(&character, 1);
    }
}
