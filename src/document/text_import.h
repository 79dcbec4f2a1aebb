#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "exchange_units.h"

// Why a unit of a translator's file is not taken.
enum class Refusal {
    UnknownId,         // no item has this id, nor this English text
    UnknownText,       // no usable id, and no item has this English text
    Ambiguous,         // no usable id, and the English text stands in several items
    GivenTwice,        // an earlier unit went to the same item
    OtherRevision,     // the English text is not the item's: the file was made from another one
    Fuzzy,             // a PO entry marked fuzzy, and not the item's text
    NotTranslated,     // an XLIFF state that asks for work, and not the item's text
    UnresolvedEntity,  // a reference to an entity the file does not define
    ControlCharacter,  // a tab, a line break or another control character
    NotLatin,          // a character the display's table has no byte for
    Separator,         // ">", which ends a block of the menu file
    TooLong,           // more bytes than the item's maximum length
};

struct RefusedUnit {
    std::string id;
    std::size_t line = 0;
    Refusal reason = Refusal::UnknownId;
    QString detail;   // "17 bytes, at most 16"; for NotLatin the whole reason
    QString group;    // the item's group, or the file's when no item was found
    QString english;  // the item's English text, or the file's
};

// A unit whose item was changed in the document after the file was exported, and whose text
// in the file differs from both: neither side's work is thrown away unasked, so it is not taken.
struct ConflictingUnit {
    std::string id;
    std::size_t line = 0;
    QString group;         // the item's group
    QString english;       // the item's English text
    QString documentText;  // the item's text now
    QString fileText;      // the translator's text
};

struct ImportedText {
    int node = 0;
    std::string text;  // the bytes for the item's New text
};

// What a translator's file would do to the document. Every unit of the file is accepted,
// unchanged, a conflict or refused. A unit that carries the item's text at export is merged
// three ways: while the item still has that text (or is not translated), the file's text is
// taken; once the item was changed in the document, its newer text stays when the file's text is the exported one, and
// a file's text that differs from both is a conflict. Units without a translation leave their
// items as they are, and so do those whose translation is the text the item already has.
struct ImportPlan {
    std::optional<TextProblem> problem;  // the file cannot be read or holds no unit: nothing may change
    std::vector<TextProblem> warnings;   // read all the same
    std::vector<ImportedText> accepted;
    std::vector<RefusedUnit> refused;
    std::vector<ConflictingUnit> conflicts;
    int unchanged = 0;
    int units = 0;                // in the file
    int withoutExportedText = 0;  // units that carry no text at export, taken without that check
    int matchedByEnglish = 0;  // units without a usable id, found by their unique English text
    bool isXliff = false;
};

// Reads XLIFF or PO, told apart by the content (XML starts with "<", or with the byte-order
// mark of UTF-16 or UTF-32), and checks every unit against `document`, which it does not change.
// A unit finds its item by the group and the English text, in order, so that texts follow their
// items when the menu gained or lost some; then by its id; a unit without a usable id by its
// English text when that stands in one item only. Texts are read as the display's characters
// of `charset`, in Unicode's composed form where the table cannot read them as they stand; a
// file that names another table is read all the same, with a warning.
ImportPlan planImport(const Document &document, const QByteArray &data,
                      const DisplayCharset &charset = DisplayCharset());

// One sentence per part that is not zero: "143 texts imported. 2 texts unchanged. 2 texts
// refused: 1 too long, 1 with '>'.", and a note where the file could not show later changes.
QString importSummary(const ImportPlan &plan);
// One line per conflict: "g1.i2 (Tool: "Offset"): changed in the document since the export
// (document: "Abstand", file: "Versatz")".
QString describeConflict(const ConflictingUnit &conflict);
// One line per refusal: "g1.i2 (Tool: "Offset"): too long (17 bytes, at most 16)".
QString describeRefusal(const RefusedUnit &refused);
