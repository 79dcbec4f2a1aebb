#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QString>

#include "display_charset.h"
#include "document.h"
#include "text_problem.h"

// What XLIFF and PO files carry of the document: one unit per item, named by a stable id made
// of the group's and the item's position ("g3.i7", both counted from 1), so that a translator's
// file finds its items again however the texts were changed.

struct ExchangeItem {
    std::string id;
    int node = 0;
    std::string_view group;  // the group's name
    const MenuItem *item = nullptr;
};

// Every item of `document` in document order.
std::vector<ExchangeItem> exchangeItems(const Document &document);

// "g3.i7" for the 7th item of the 3rd group.
std::string unitId(int group, int item);
// "text" in double quotes, for messages.
std::string quotedText(std::string_view text);
// The group and item numbers (from 1) of an id of the form "g3.i7", or std::nullopt.
struct UnitNumbers {
    int group = 0;
    int item = 0;
};
std::optional<UnitNumbers> parseUnitId(std::string_view id);
// The node a unit id names, or std::nullopt when the document has no such item.
std::optional<int> nodeOfUnitId(const Document &document, std::string_view id);

// An exported file, or why it could not be made.
struct ExportResult {
    QByteArray data;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Bytes 0..31 have no place in a translator's file (XML refuses most of them): the first text
// that holds one, as "g1.i2: the English text holds the control byte 0x09"; empty when none.
QString findUnexportableText(const Document &document);

// Whether `tag` is a language tag of BCP 47 as translation tools take them: a language of two
// or three letters, then an optional script ("Latn"), region ("DE", "419") and variants
// ("de", "sr-Latn-RS", "de-CH-1996"). "und" says that the language is not known.
bool isLanguageTag(const QString &tag);
inline const QString kUnknownLanguage = QStringLiteral("und");

// The group's name in the comment our PO files give each entry ("Group: Tool. At most 16 bytes
// on the cutter's display."), which tools carry into their notes; empty when it is no such comment.
std::string_view groupOfComment(std::string_view comment);

// XML text and attribute values with the five characters XML reserves escaped, from UTF-8 or
// from a menu text, which is written as the display's characters; a menu text holds no byte
// below 0x20 (findUnexportableText keeps them out).
void appendXmlEscapedUtf8(std::string &out, std::string_view utf8);
void appendXmlEscaped(std::string &out, std::string_view menuText, const DisplayCharset &charset);

// The text an item had when it was exported, which import compares with the item's text then
// to tell the translator's work from later work in the document. It travels as a note of the
// unit, `Text at export: "…"` with backslash and double quote escaped as in C, so that blanks
// at its ends survive tools that trim notes and it can be found again in a note that a tool
// joined with others (lconvert joins a PO entry's comment lines without a break).
void appendExportedTextNote(std::string &out, std::string_view menuText, const DisplayCharset &charset);
// The text of the first such note in `note` (bytes as the file holds them); none when there is none.
std::optional<std::string> exportedTextOfNote(std::string_view note);

// The name of the table of the display's characters as a translator's file carries it (the PO
// header "X-Display-Characters", a note in an XLIFF file's header): UTF-8, with any control
// character of a file name made U+FFFD so that it ends no header line.
std::string displayCharactersName(const DisplayCharset &charset);

// How a translator's file marks a unit's translation.
enum class UnitMark {
    None,       // translated, or no mark at all
    Fuzzy,      // a PO entry flagged fuzzy
    NeedsWork,  // an XLIFF state such as "new" or "needs-review-translation"
};

// One unit of a translator's file as it was read.
struct ExchangeUnit {
    std::string id;            // empty when the file gives none
    std::size_t line = 0;      // where the unit starts in the file
    QString group;             // the menu group's name as the file gives it; empty when it does not
    QString source;            // the English text the file was made from
    QString target;            // the translation; empty when there is none
    UnitMark mark = UnitMark::None;
    QString state;             // the XLIFF state that asks for work
    QString unresolvedEntity;  // "&eacute;": a reference the file does not define, in a text
    std::optional<QString> exportedText;  // the item's text when the file was exported; none in older files
};

struct ParsedExchangeFile {
    std::vector<ExchangeUnit> units;
    // The table of the display's characters the file names, and the line that names it; none
    // for a file that names none.
    std::optional<QString> displayCharacters;
    std::size_t displayCharactersLine = 0;
    std::optional<TextProblem> problem;  // the file is not a readable XLIFF or PO file
    std::vector<TextProblem> warnings;   // read all the same, as other tools read it
};

// Files larger than this are refused before they are parsed.
inline constexpr qsizetype kMaxExchangeFileSize = 64 * 1024 * 1024;
// XLIFF elements nested deeper than this are refused: a menu needs five levels.
inline constexpr int kMaxXliffDepth = 64;

// The first byte of `data` that breaks UTF-8, as "not UTF-8 at byte N" (N counted from 1) on
// its line; std::nullopt when `data` is UTF-8 throughout.
std::optional<TextProblem> findInvalidUtf8(std::string_view data);
// The line (from 1) that holds the byte at `offset`, with CR LF, CR and LF as line ends.
std::size_t lineOfOffset(std::string_view data, std::size_t offset);
